/*
 * Runs the play screen, where the pupil fills in the missing words of a story. The Partie holds
 * the state of the game, namely the active slot, the words found, the score and the time, and the
 * form only redraws from it. Clicks, keys and Enter in a slot go through ActiveCase(), Tape() and
 * VérifieMot(), and the last word found leads to the results. Anything that changes the score must
 * be followed by tableau.Affiche(), and most actions end by giving the keyboard back to the active
 * slot.
 */
#include "fyno/forms/travail.h"

#include "fyno/forms/resultats.h"
#include "fyno/rules/diagnostic.h"

namespace fyno {
namespace {

constexpr Point kDébutDuTexte{60, 120};
// A slot and the stars under it take 225 + 195 = 420, which just fits in the line spacing of 430.
constexpr int kInterligne = 430, kHauteurCase = 225, kHauteurEtoiles = 195;
constexpr Rect kPremierIndice{75, 345, 1470, 480};
constexpr int kPasDesIndices = 567;
constexpr Color kEncreTrouvée = rgb(0xA00070), kFondErreur = rgb(0xFF7070);

constexpr TextView kCommentJouer =
    u"\r\nPour écrire un mot, clique sur le groupe d'étoiles de ton choix,"
    u" écris le mot que tu as trouvé et presse la touche ENTREE.\r\n\r\n"
    u"Si tu cliques sur INDEX, tu auras une liste de mots qui contient"
    u" les mots du texte mélangés à d'autres.\r\n\r\n"
    u"Si tu abandonnes, tu perdras 50 points.\r\n\r\n"
    u"Si tu cliques sur les boutons INDICES, tu achèteras des indices"
    u" dont le prix est écrit sur le bouton. Exemple : devinette 5"
    u" veut dire que la devinette coûte 5 points.\r\n\r\n"
    u"Pour les textes du niveau 2, le temps est limité. Le nombre de"
    u" secondes dont tu disposes est indiqué sous Temps.\r\n\r\n"
    u"Val.Texte indique le nombre de points que peut t'apporter le texte"
    u" si tu le trouves sans acheter aucun indice.";

// One star for each letter, so the stars give away the length of the answer.
Text Etoiles(const Mot& mot) {
  return repeated(u'*', length(mot.réponse));
}

}  // namespace

// Builds everything before the introduction is read; the game itself waits for Commence(). The
// argument has been moved from, so the body must use the member partie. As the window has no close
// box, cmdAbandon is declared as the way out.
travail::travail(Programme& programme, Partie àJouer, const Picture& image)
    : Feuille(programme, {.caption = u"fyno - 3 - Jeu", .back = kBlack, .closeBox = false}),
      partie(std::move(àJouer)) {
  const Rect cadre = partie.fiche().gCadre;
  picImage.paint(image, {0, 0, cadre.width, cadre.height}, cadre);
  picImage.setSpokenName(u"Image de l'histoire");
  lblIntro.setText(u"\n  " + partie.histoire().Intro);
  tableau.Affiche(partie);
  CréeLeTexte();

  // All the buttons are made once, hidden; AfficheIndices() later shows as many as the word has
  // hints.
  for (int rang = 0; rang < kMaxIndices; ++rang) {
    const Look bouton{.at = kPremierIndice.moved(0, rang * kPasDesIndices),
                      .font = sansBold(8.25),
                      .visible = false};
    cmdIndice.emplace_back(fraBoutVar, bouton).onClick = [this, rang] { AchèteIndice(rang); };
  }
  for (const Text& mot : partie.histoire().MotsIndex) lstIndex.add(u"  " + mot);
  lstIndex.setSpokenName(u"Index");
  txtCommentJouer.setText(kCommentJouer);
  txtCommentJouer.setSpokenName(u"Comment jouer");

  cmdSuiteIntro.onClick = [this] { Commence(); };
  cmdHelp.onClick = [this] { return AuSecours(); };
  cmdAbandon.onClick = [this] { return Abandon(); };
  setWayOut(cmdAbandon);
  cmdIndex.onClick = [this] { MontreIndex(true); };
  cmdRetIndex.onClick = [this] { MontreIndex(false); };
  cmdCommentJouer.onClick = [this] { MontreCommentJouer(true); };
  cmdRetCommentJouer.onClick = [this] { MontreCommentJouer(false); };
  // Set up here but started by Commence(), so that reading the introduction costs no time.
  Timer1.onTick = [this] {
    partie.PasseUneSeconde();
    tableau.Affiche(partie);
  };
}

void travail::CréeLeTexte() {
  const auto place = [](int ligne, int colonne, int longueur) {
    const int cw = cellOf(kPoliceTexte).width;
    return Rect{kDébutDuTexte.x + colonne * cw, kDébutDuTexte.y + ligne * kInterligne,
                longueur * cw, kHauteurCase};
  };
  for (const Text& ligne : partie.histoire().Lignes) {
    lblLign.emplace_back(fraTexte, Look{.at = place(std::ssize(lblLign), 0, kMaxColonnes),
                                        .text = ligne,
                                        .font = kPoliceTexte});
  }
  for (const Mot& mot : partie.histoire().mots) {
    // Taken before the slot is added, so it is the slot's own index, and the handlers below keep
    // it by value.
    const int numéro = std::ssize(txtMot);
    const Look dessin{
        .at = place(mot.ligne, mot.colonne, mot.longueur), .font = kPoliceTexte, .border = false};
    TextBox& boîte =
        txtMot.emplace_back(fraTexte, dessin, TextBoxOptions{.maxLength = mot.longueur});
    boîte.setSpokenName(u"Mot manquant" + Str(numéro + 1));
    boîte.onClick = [this, numéro] { ActiveCase(numéro); };
    boîte.onKey = [this, numéro](char16_t touche) { Tape(numéro, touche); };
    boîte.onEnter = [this, numéro] { VérifieMot(numéro); };
  }
}

// Needs at least one missing word, since the first slot gets the keyboard. That slot is not active
// yet: a click, a key or Enter makes it so. The clock starts only for a story with a time limit.
void travail::Commence() {
  hideAll(lblIntro, cmdSuiteIntro);
  AfficheCases();
  showAll(fraTexte, fraBoutFix, fraBoutVar);
  txtMot.front().setFocus();
  if (partie.gTemps()) Timer1.start();
}

void travail::ActiveCase(int numéro) {
  partie.Active(numéro);
  AfficheCases();
}

// Redraws every slot: the answer if found, nothing if active, stars otherwise. What was typed in
// the active slot is therefore lost, which is why a wrong word does not come through here.
void travail::AfficheCases() {
  for (int numéro = 0; numéro < partie.histoire().NbMots(); ++numéro) {
    const Mot& mot = partie.histoire().mots[numéro];
    // With no active slot the comparison is false for every number.
    const bool trouvé = partie.Trouvé(numéro), active = numéro == partie.CaseActive();
    txtMot[numéro].setText(trouvé ? mot.réponse : active ? Text() : Etoiles(mot));
    txtMot[numéro].setColors(trouvé ? kEncreTrouvée : kBlue, active ? kYellow : kCyan);
    txtMot[numéro].setLocked(!active);
  }
  AfficheBoutonsDuMot();
  hideAll(lblEtoiles, lblAffIndices);
  if (!partie.CaseActive()) return;

  Annonce(u"Ecris le mot et presse la touche ENTREE.", kYellow);
  const Rect boîte = txtMot[*partie.CaseActive()].at();
  // The slot's place is already in screen scale, but the constant height is not: at a scale of 2,
  // 195 becomes 390.
  lblEtoiles.place(
      {boîte.left, boîte.bottom(), boîte.width, CInt(kHauteurEtoiles * suite.gEchelleY)});
  lblEtoiles.setText(Etoiles(partie.MotCourant()));
  // Level 2 gives no reminder of the length once the slot has been emptied.
  lblEtoiles.setVisible(partie.fiche().gNiveau() == 1);
}

void travail::AfficheBoutonsDuMot() {
  const bool unMotEnCours = partie.CaseActive().has_value();
  cmdHelp.setEnabled(unMotEnCours);
  fraBoutVar.setVisible(unMotEnCours);
  if (!unMotEnCours) return;
  std::vector<Text> légendes;
  for (const Indice& indice : partie.MotCourant().indices) légendes.push_back(indice.Légende());
  AfficheIndices(légendes);
}

// Shows the first buttons with these captions, hides the rest and fits the frame to them: 5
// captions give 345 + 5 * 567 = 3180 before scaling. It also shows the frame, which the help page
// relies on when no slot is active.
void travail::AfficheIndices(const std::vector<Text>& légendes) {
  const int nombre = std::ssize(légendes);
  for (int rang = 0; rang < kMaxIndices; ++rang) {
    cmdIndice[rang].setVisible(rang < nombre);
    if (rang < nombre) cmdIndice[rang].setText(légendes[rang]);
  }
  const int hauteur = kPremierIndice.top + nombre * kPasDesIndices;
  fraBoutVar.resize({fraBoutVar.at().width, CInt(hauteur * suite.gEchelleY)});
  fraBoutVar.show();
}

void travail::Annonce(const Text& texte, Color fond) {
  lblAffIndices.setText(u"\n" + texte);
  lblAffIndices.setBack(fond);
  lblAffIndices.show();
  RendLaMain();
}

/// After any button, the pupil goes on typing in the same slot.
void travail::RendLaMain() {
  if (partie.CaseActive()) txtMot[*partie.CaseActive()].setFocus();
}

// Tab can bring the keyboard to a slot that was not clicked: a key then stands for the click.
void travail::Tape(int numéro, char16_t touche) {
  if (numéro != partie.CaseActive()) ActiveCase(numéro);
  // Checked again because the Partie may not have made this slot active; the key is then dropped.
  if (numéro == partie.CaseActive()) txtMot[numéro].type(touche);
}

// Enter in a slot that is not active only activates it. A wrong word stays in place to be
// corrected, with a diagnosis beside it; a right one updates the counters and redraws the slots.
void travail::VérifieMot(int numéro) {
  if (numéro != partie.CaseActive()) return ActiveCase(numéro);
  const Text MotTape = txtMot[numéro].text();
  switch (partie.Propose(MotTape)) {
    case Essai::Faux:
      return Annonce(Verdict(DiagnostiqueMot(MotTape, partie.MotCourant())), kFondErreur);
    case Essai::Trouvé: tableau.Affiche(partie); return AfficheCases();
    case Essai::HistoireFinie: return PasseA<Résultats>(Bilan(partie));
  }
}

void travail::AchèteIndice(int rang) {
  // The purchase is made while the text is being built, so the counters are refreshed after it.
  Annonce(partie.AchèteIndice(rang) + u"\n", kGreen);
  tableau.Affiche(partie);
}

Task travail::AuSecours() {
  CacheLeTexte(true);
  const bool oui = co_await confirm(u"Si tu achètes le mot complet, cela te coûtera 10 points.",
                                    u"VEUX-TU ACHETER CE MOT ?");
  if (oui) {
    // The word is paid for before the message opens. It is only shown: the pupil still has to type
    // it in the slot.
    co_await message(u"Le mot cherché est " + partie.AchèteMot(), u"ACHAT D'UN MOT ENTIER");
    tableau.Affiche(partie);
  }
  CacheLeTexte(false);
}

Task travail::Abandon() {
  CacheLeTexte(true);
  const bool oui = co_await confirm(u"Si tu abandonnes, cela te coûtera 50 points.",
                                    u"VEUX-TU VRAIMENT ABANDONNER ?");
  // Only a refusal brings the text back; after a yes it stays hidden until the form closes.
  if (!oui) co_return CacheLeTexte(false);
  partie.Abandonne();
  tableau.Affiche(partie);
  // Saved before unload(), so that the lost points are already in the shared progress line when
  // the form goes.
  co_await Sauve(partie.progression());
  unload();
}

/// The clock stands still under a message box, which must not give free time to read the story.
void travail::CacheLeTexte(bool caché) {
  // Without a time limit there is nothing to gain by reading on, so the text stays visible.
  if (partie.gTemps()) fraTexte.setVisible(!caché);
  RendLaMain();
}

void travail::MontreIndex(bool montré) {
  fraIndex.setVisible(montré);
  // The frames under the index are disabled so that neither a click nor a key reaches them while
  // it is open.
  for (Frame* couvert : {&fraTexte, &fraBoutFix, &fraBoutVar}) couvert->setEnabled(!montré);
  montré ? cmdRetIndex.setFocus() : RendLaMain();
}

// The hint buttons serve as illustrations here: their frame is shown with sample captions, and
// each button is disabled so that none can be bought. On return, AfficheBoutonsDuMot() puts back
// the captions of the current word, or hides the frame if no slot is active; without it the
// samples would remain.
void travail::MontreCommentJouer(bool montré) {
  fraCommentJouer.setVisible(montré);
  fraTexte.setEnabled(!montré);
  fraBoutFix.setEnabled(!montré);
  for (Button& bouton : cmdIndice) bouton.setEnabled(!montré);
  if (montré) {
    AfficheIndices(
        {u"Message 1", u"Devinette 5", u"Conjugaison 2", u"Sens précis 5", u"Jeu de mot 3"});
    cmdRetCommentJouer.setFocus();
  } else {
    AfficheBoutonsDuMot();
    RendLaMain();
  }
}

}  // namespace fyno
