/*
 * Runs the welcome screen: it draws the program's sign, reads the start-up files, and leads to the
 * work, the information topics, the teacher's code or the way out. One place on the form is shared
 * by the work button and the frames, and `Montre` swaps them while `panneau_` remembers which is
 * there. A file error during loading is kept in `échec_` and reported only once the pupil clicks
 * the work button, after a second try. The work itself runs as the job `travail_`, which also
 * blocks a second start and the closing of the form.
 */
#include "shell/forms/accueil.h"

#include "shell/forms/infos.h"

namespace shell {

AccueilCommun::AccueilCommun(Programme& programme)
    : FeuilleCommune(programme, {.caption = programme.description.titreAccueil,
                                 .fore = kBlue,
                                 .back = rgb(0x3A6BB5),
                                 .closeBox = false}) {
  const Description& description = programme.description;

  const Rect cadre = shpRectangle.at();
  const Font police = timesBold(72);
  // Without a subtitle, which would stand at 2400, the letters sit lower in the frame.
  const int haut = description.sousTitre.empty() ? 930 : 630;
  // Set one by one, the letters are not kerned: they take more room than the word would.
  int largeur = 0;
  // The total is needed before the first letter can be placed. Widths of 900, 600 and 900 around a
  // centre of 4800 put the letters at 3600, 4500 and 5100.
  for (const char16_t lettre : description.code) largeur += textWidth(Text(1, lettre), police);
  int gauche = cadre.centre().x - largeur / 2;
  for (const char16_t lettre : description.code) {
    const Text texte(1, lettre);
    const Rect place{gauche, haut, textWidth(texte, police), lineHeight(police)};
    // The count of labels already made sets the colour, so the letters alternate from red. The
    // subtitle joins the same deque afterwards, to be hidden and shown with them.
    const Color couleur = lblTitre1.size() % 2 == 0 ? kRed : kBlue;
    lblTitre1.emplace_back(*this,
                           Look{.at = place, .text = texte, .font = police, .fore = couleur});
    gauche += place.width;
  }
  if (!description.sousTitre.empty()) {
    lblTitre1.emplace_back(*this, Look{.at = {cadre.left, 2400, cadre.width, 600},
                                       .text = description.sousTitre,
                                       .font = timesBold(24),
                                       .fore = kBlue,
                                       .align = Align::Centre});
  }

  // The number counts skipped topics too, so it remains the position in `sujets`. With menus "",
  // "" and "Aide", the first topic answers on the information menu itself, the second gets no
  // entry, and the third is opened as number 3.
  int numéro = 0;
  for (const Sujet& sujet : description.sujets) {
    ++numéro;
    if (sujet.menu.empty() && numéro > 1) continue;
    Menu& entrée = sujet.menu.empty() ? mnuInfos : mnuSujets.emplace_back(mnuInfos, sujet.menu);
    entrée.onClick = [this, numéro] { return LitSujet(numéro); };
  }
  // The button gives way to the open menu, but a frame in its place stays. Closing the menu
  // without a choice brings back the current panel; after a choice, `LitSujet` does it.
  if (description.menuInfosCacheTravail) {
    mnuInfos.onClick = [this] {
      if (panneau_ == &cmdVersTravail) cmdVersTravail.hide();
    };
    mnuInfos.onDismiss = [this] { panneau_->show(); };
  }

  cmdVersTravail.onClick = [this] {
    if (!travail_.running()) travail_.start(VersTravail());
  };
  mnuRetDeb.onClick = [this] { Confirme(Sortie::Lanceur, u"CONFIRMATION - Retour au début"); };
  mnuRetWin.onClick = [this] { Confirme(Sortie::Windows, u"CONFIRMATION-Retour à Windows"); };
  cmdQuitOui.onClick = [this] { return Quitte(ModeQuitter); };
  cmdQuitNon.onClick = [this] { Montre(cmdVersTravail); };

  txtEcrisCode.setSpokenName(u"Code secret");
  txtEcrisCode.filter = EnCapitale;
  txtEcrisCode.onEnter = [this] { return ValideCode(); };
  txtEcrisCode.onEscape = [this] { Montre(cmdVersTravail); };
}

// The quit menu is built with this base class, before a derived program's own menus, so it can
// only be moved last now. Only a drive that is not ready repeats the reading; another error ends
// the load and waits in `échec_`.
Task AccueilCommun::load() {
  mnuQuitter.moveToEnd();
  DessineEnseigne();
  for (;;) {
    Charge();
    if (!échec_ || échec_->kind() != FileError::Kind::DriveNotReady) co_return;
    // The question comes back until there is a diskette: leave a way out.
    setCloseBox(true);
    co_await DemandeDisquette(*this, Buttons::Ok);
    setCloseBox(false);
  }
}

// Never unloads the form itself: it only opens the confirmation, and does nothing while the work
// job runs.
Task AccueilCommun::leave() {
  if (!travail_.running()) Confirme(Sortie::Windows, u"CONFIRMATION-Retour à Windows");
  co_return;
}

void AccueilCommun::interrupt() {
  try {
    if (suite.progressionEnAttente) suite.SauveProgression();
  } catch (const FileError&) {
    // The pupil was told when this same save first failed.
  }
}

void AccueilCommun::Charge() {
  échec_.reset();
  try {
    LitFichiers();
  } catch (const FileError& erreur) {
    échec_ = erreur;
  }
}

// An error in one step skips those after it, so the work button keeps its general caption until
// the settings and the program's own data have been read.
void AccueilCommun::LitFichiers() {
  suite.LitReglagesSuite();
  suite.LitReglagesProgramme(programme.description.réglages);
  lblVersion.setText(suite.CodeProgramme + u" - Version du " + slice(suite.gDateVersion, 0, 20));
  LitDonnées();
  suite.LitElvActif();
  cmdVersTravail.setText(suite.gNomEleve + u". Clique ici pour travailler.");
  suite.EcritElvActif(suite.gNomEleve, suite.gInfoEleve, u"0");
}

Async<bool> AccueilCommun::VérifieChargement() {
  // The teacher may have mended the file since, by resetting the records for instance.
  if (échec_) Charge();
  if (échec_) co_await report(*échec_);
  co_return !échec_;
}

void AccueilCommun::DessineEnseigne() {
  fillBox(shpRectangle.at(), kWhite);
  for (Label& lettre : lblTitre1) lettre.show();
}

Task AccueilCommun::AnimeIcone() {
  try {
    // Loading comes before hiding, so that a missing icon leaves the letters in view.
    if (picIcone.empty())
      picIcone = Picture::load(suite.dossier, lower(suite.CodeProgramme) + u".bmp");
    for (Label& lettre : lblTitre1) lettre.hide();
  } catch (const FileError&) {
    // A class folder from another installation may lack the icon, which is only an ornament.
  }
  for (int i = 0; i <= 5; ++i) {
    // The picture grows about a fixed centre, from 1215 by 615 at (4280, 1500) to 8575 by 2655 at
    // (600, 480), which still fits inside the sign's rectangle.
    paint(picIcone, {4280 - 736 * i, 1500 - 204 * i, 1215 + 1472 * i, 615 + 408 * i});
    co_await Attendre(0.1);
  }
  DessineEnseigne();
}

Task AccueilCommun::VersTravail() {
  const bool chargé = co_await VérifieChargement();
  if (!chargé) co_return;
  co_await AnimeIcone();
  // Puts away a confirmation or code frame that was opened in the meantime.
  Montre(cmdVersTravail);
  co_await Travaille();
}

Task AccueilCommun::Travaille() {
  const bool lue = co_await LitProgression(PremièreValeur());
  if (lue) Affiche(programme.description.premierEcran);
}

Form::Wait AccueilCommun::OuvreInfos() {
  return Ouvre<Infos>();
}

Task AccueilCommun::LitSujet(int numéro) {
  // Set before opening, because the form is given no argument that tells it the topic.
  suite.gSujetInfos = numéro;
  co_await OuvreInfos();
  if (programme.description.menuInfosCacheTravail) Montre(cmdVersTravail);
}

void AccueilCommun::Montre(Control& panneau) {
  // Hiding the old panel before showing the new one makes this work when both are the same.
  std::exchange(panneau_, &panneau)->hide();
  panneau.show();
  panneau.raise();
}

void AccueilCommun::Confirme(Sortie sortie, TextView titre) {
  FraConfirme.setText(titre);
  // Kept for the OUI button, which serves both ways out and reads it when clicked.
  ModeQuitter = sortie;
  Montre(FraConfirme);
}

void AccueilCommun::SaisieCodeMaitre() {
  Montre(fraCodS);
  txtEcrisCode.clear();
  txtEcrisCode.setFocus();
}

// The entry is judged before it is cleared. Too many tries close the whole program, and the right
// code restores the work button before the teacher's action. A wrong one closes the frame under
// `UnEssai`; otherwise the frame stays open for another try.
Task AccueilCommun::ValideCode() {
  const VarianteCode variante = programme.description.varianteCode;
  const EssaiCode essai = JugeCode(suite, variante, txtEcrisCode.text());
  txtEcrisCode.clear();
  if (variante == VarianteCode::UnEssai) beep();

  if (essai == EssaiCode::TropDEssais) {
    co_await message(u"Vous trouverez le code d'accès dans la documentation jointe au logiciel.",
                     u"Nombre d'essais limité à 3. Le logiciel va s'arrêter.");
    desktop().unloadAll();
  } else if (essai == EssaiCode::Bon) {
    Montre(cmdVersTravail);
    co_await ActionDuMaître();
  } else if (variante == VarianteCode::UnEssai) {
    co_await message(u"Mauvais code", u"ERREUR");
    Montre(cmdVersTravail);
  } else {
    co_await message(u"", u"Code secret non valable.");
  }
}

}  // namespace shell
