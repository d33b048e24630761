/*
 * Runs one stage from its introduction to the next screen. Commence lays out the stones and the
 * operations, then PierreSuivante lights the current stone and starts its timer. A choice in the
 * list goes to ascension_, which changes the score and says whether to advance; an error or a
 * timeout leads to Sanctionne, which drops something on the player or ends the game. Whether the
 * stage is passed, restarted or given up, VaA makes the change of screen.
 */
#include "wumo/forms/wumo3.h"

namespace wumo {
namespace {

/// What falls in each stage: a row of square pictures.
constexpr TextView kImageChutes = u"chutesw.bmp";
constexpr Size kPierre{495, 375};
/// Dark enough for a number to be read at a glance.
constexpr Color kArdoise = rgb(0x484848);

}  // namespace

wumo3::wumo3(Programme& programme) : Feuille(programme, {.back = kParchemin, .closeBox = false}) {
  setText(u"Wumo -" + Str(étape_.numéro + 2) + u" - " +
          Text(étape_.EstLaMuraille() ? u"Ascension de la tour" : étape_.titre));
  cmdSuite.onClick = [this] { Commence(); };
  cmdSuite.setFocus();
  if (!étape_.EstLaMuraille()) AffichePoints();
  cmdAbandon.onClick = [this] { return Abandonne(); };
  setWayOut(cmdAbandon);
  lstOp.setSpokenName(u"Opérations");
  lstOp.onChoose = [this](int rang) { return VerifieOperation(rang); };
  // A timeout costs as much as a wrong answer, and the points go before Sanctionne looks at what
  // is left.
  Minuterie1.onTick = [this] {
    ascension_.TempsEcoulé(état.joueur);
    return Sanctionne();
  };
}

Task wumo3::load() {
  PeintDécor(*this, étape_.image);
  const Picture chutes = Picture::load(suite.dossier, kImageChutes);
  const int côté = chutes.size().height;
  // Stage n takes the nth square of the strip: with squares 30 wide, stage 3 starts at x = 60.
  picPierre.paint(chutes, picPierre.at(), Rect{(étape_.numéro - 1) * côté, 0, côté, côté});
  co_return;
}

void wumo3::Commence() {
  cmdSuite.hide();
  for (const auto& [position, nombre] : ascension_.pierres()) {
    const Point coin = position.Coin();
    txtPierres.emplace_back(
        *this, Look{.at = suite.ALEchelle({coin.x, coin.y, kPierre.width, kPierre.height}),
                    .text = Chiffres(nombre),
                    .font = sansBold(12),
                    .fore = kCyan,
                    .back = kArdoise,
                    .align = Align::Middle});
  }
  for (const Opération& opération : ascension_.opérations()) lstOp.add(opération.texte);
  lstOp.resize({lstOp.at().width, lstOp.heightFor(lstOp.count())});
  lstOp.show();
  lblConsignes.setText(u"\n" + Text(étape_.appuis) +
                       u"\n\nLe nombre jaune est celui que tu dois atteindre.\n\n"
                       u"Clique 2 fois sur l'opération qui correspond à ce nombre jaune.");
  PierreSuivante();
}

void wumo3::PierreSuivante() {
  AffichePoints();
  Minuterie1.setInterval(ascension_.gDelai());
  Minuterie1.start();

  // The stone grows with its figures, enough for three of them.
  Label& pierre = PierreCourante();
  pierre.place(pierre.at().inset(-60, -30));
  pierre.setFont(sansBold(18));
  pierre.setFore(kYellow);
  pierre.raise();
  // Raised after the stone, so that what falls passes in front of it.
  picPierre.raise();
  lstOp.setFocus();
}

Task wumo3::VerifieOperation(int rang) {
  // Taken before the check, because a right answer advances the current stone and would make this
  // name the next one.
  Label& pierre = PierreCourante();
  const Ascension::Choix choix = ascension_.VerifieOperation(rang, état.joueur);
  if (choix == Ascension::Choix::Faux) co_await Sanctionne();
  if (choix != Ascension::Choix::Juste) co_return;

  // The row is blanked rather than removed, so that row ranks still match those of the operations.
  lstOp.setRow(rang, u"");
  pierre.hide();
  if (ascension_.Terminée()) {
    Franchit();
  } else {
    PierreSuivante();
  }
}

void wumo3::AffichePoints() {
  const int points = état.joueur.gPoints;
  lblScore.setText(u"Niveau " + Str(gNiveauJoue) + u"      " + Str(points) + u" point" +
                   (points > 1 ? u"s" : u""));
}

Task wumo3::Sanctionne() {
  AffichePoints();
  if (état.joueur.PeutContinuer()) {
    // The fall runs on its own while the player goes on; a second error during it costs points but
    // drops nothing more.
    if (!chute_.running()) chute_.start(ChutePierre());
    co_return;
  }
  const Text regret = u"Tu n'as plus de points. Tu ne peux donc plus " + Text(étape_.but) +
                      u". Je suis sûr que tu y arriveras la prochaine fois.";
  co_await message(regret, u"ASCENSION TERMINEE");
  Termine(PointsEpuisésDans(étape_));
}

Task wumo3::ChutePierre() {
  const int colonne = ascension_.ColonneDeChute(suite.hasard);
  const auto descendA = [&](int haut) {
    const Rect place = suite.ALEchelle({Position{0, colonne}.Coin().x, haut, 0, 0});
    picPierre.moveTo({place.left, place.top});
  };
  descendA(ascension_.HautDeChute());
  picPierre.show();
  // The pupil may move on meanwhile: what counts is the stone that is current at the end.
  for (int y = ascension_.HautDeChute(); y <= ascension_.BasDeChute(colonne); y += 200) {
    // The player can act during each wait, so the bottom is worked out afresh at every step. A
    // fall from 900 to 5300 in steps of 200 makes 23 waits, a little over a second.
    co_await Attendre(0.05);
    descendA(y);
  }
  picPierre.hide();
  Minuterie1.start();
  if (ascension_.Touche(colonne)) co_await Assomme();
}

Task wumo3::Assomme() {
  beep();
  PierreCourante().setText(u"Aïe");
  const Text question = u"Aie!!! Tu as reçu " + Text(étape_.projectile) +
                        u" sur la tête. Veux-tu encore essayer de " + Text(étape_.effort) + u" ?";
  const bool encore = co_await confirm(question, u"ASCENSION TERMINEE");
  if (encore) {
    // Starts the same stage over with newly drawn operations, leaving the score as it stands.
    VaA(EcranDeLEtape(étape_.numéro));
  } else {
    Termine(AssomméDans(étape_));
  }
}

Task wumo3::Abandonne() {
  const bool oui = co_await confirm(u"Es-tu sûr(e) de vouloir abandonner?", u"CONFIRMATION");
  if (oui) Termine(AbandonDans(étape_));
}

void wumo3::Franchit() {
  if (étape_.numéro < kNbEtapes) return VaA(EcranDeLEtape(étape_.numéro + 1));
  const bool monte = état.joueur.SortAvecLeDiamant(gNiveauJoue);
  Termine(monte ? RaisonFin::NouveauNiveau : RaisonFin::Diamant);
}

void wumo3::Termine(RaisonFin raison) {
  // Stored first, since the results screen reads it while being built.
  état.gRaisonFin = raison;
  VaA(kEcranRésultats);
}

void wumo3::VaA(ModeEcran écranSuivant) {
  unload();
  Affiche(écranSuivant);
}

}  // namespace wumo
