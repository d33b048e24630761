/*
 * Paints the grid of games and turns a click or a key into a choice, a confirmation and the
 * opening of the game's form. Choisit marks the cell through curseur_, and Joue reads curseur_
 * back to know what to start, so the two must agree while the confirmation buttons show. The game
 * number then travels in the shared séance to FinJeu, which records it and returns to this form.
 */
#include "zivu/forms/zivu4.h"

#include <algorithm>

#include "zivu/forms/recapitule.h"
#include "zivu/forms/sortes.h"

namespace zivu {

namespace {

constexpr int kIcône = 750;
/// The pitch that sizes the grid's box and that the mouse is read by.
constexpr int kPas = 745;

Rect PlaceDe(Case place) {
  return {kIcône * place.colonne, kIcône * place.ligne, kIcône, kIcône};
}

}  // namespace

zivu4::zivu4(Programme& programme)
    : Feuille(programme, {.caption = u"zivu - 4 - Choix du jeu", .back = kFond}) {
  picGrille.setSpokenName(u"Grille des jeux");
  picGrille.onClickAt = [this](Point place) { Clique(place); };
  picGrille.onArrow = [this](Arrow flèche) { Déplace(flèche); };
  picGrille.onEnter = [this] {
    // Choisit hides the cursor and puts it back only for a game still to play, so a game already
    // done needs it restored here.
    Choisit(curseur_);
    if (Thème().JeuEn(curseur_) != 0) PoseLeCurseur(curseur_);
  };
  cmdConfOui.onClick = [this] { Joue(); };
  cmdConfNon.onClick = [this] { Annule(); };
  cmdRetour.onClick = [this] { unload(); };
}

Rect zivu4::PlaceDeLaGrille(const Theme& thème) {
  constexpr Point kCentre{3180, 3120};
  // Eight columns give 745 * 8 + 30 = 5990, so the left edge falls at 3180 - 2995 = 185.
  const Size taille{kPas * thème.gNbColonnes + 30, kPas * thème.gNbLignes + 30};
  return {kCentre.x - taille.width / 2, kCentre.y - taille.height / 2, taille.width, taille.height};
}

Task zivu4::load() {
  const Picture icônes = Picture::load(suite.dossier, u"icones.zvm");
  for (const Case place : Thème().Cases()) {
    const int jeu = Thème().JeuEn(place);
    const Point coin = jeu == 0                    ? kIcôneVide
                       : Avancement().JeuFait(jeu) ? kIcôneFait
                                                   : FicheDe(Thème().SorteDu(jeu)).icône;
    picGrille.paint(icônes, PlaceDe(place), Rect{coin.x, coin.y, kIcône, kIcône});
  }
  co_return;
}

Task zivu4::activate() {
  // FinJeu comes back to this form, so this test is what starts the revision once the last game is
  // done.
  if (!Avancement().TousFaits(Thème().gNbJeux())) {
    lblChoixJeu.show();
    co_return;
  }
  co_await message(u"Bravo! Tu as fait tous les jeux. Je te propose une petite révision.",
                   u"RECAPITULATION");
  état.séance.ChargeJeu(Theme::kRévision);
  PasseA<Récapitule>();
}

void zivu4::Clique(Point place) {
  // Integer division finds the cell: a click at x 1500, y 800 gives column 2, row 1.
  const Case visée{place.y / kPas, place.x / kPas};
  if (visée.ligne < Thème().gNbLignes && visée.colonne < Thème().gNbColonnes) {
    Choisit(visée);
  } else {
    Annule();
  }
}

void zivu4::Choisit(Case place) {
  // Clears the previous choice first, so an empty cell or a finished game leaves no confirmation
  // buttons showing.
  Annule();
  const int jeu = Thème().JeuEn(place);
  if (jeu == 0) return;
  lblConsignes.show();
  if (Avancement().JeuFait(jeu)) {
    lblConsignes.setFont(sansBold(14));
    lblConsignes.setText(u"Tu as déjà fait ce jeu.");
    return;
  }
  lblConsignes.setFont(sansBold(12));
  lblConsignes.setText(u"Tu as choisi " + Text(FicheDe(Thème().SorteDu(jeu)).nom) +
                       u".\nConfirmes-tu ce choix?");
  showAll(cmdConfOui, cmdConfNon);
  PoseLeCurseur(place);
  cmdConfOui.setFocus();
}

void zivu4::Déplace(Arrow flèche) {
  // "O U I" starts the cursor's game: it must not outlast the choice that it confirms.
  Annule();
  // Each comparison counts as 0 or 1; Up from row 0 gives -1, which the clamp brings back to 0.
  const int ligne = curseur_.ligne + (flèche == Arrow::Down) - (flèche == Arrow::Up);
  const int colonne = curseur_.colonne + (flèche == Arrow::Right) - (flèche == Arrow::Left);
  PoseLeCurseur({std::clamp(ligne, 0, Thème().gNbLignes - 1),
                 std::clamp(colonne, 0, Thème().gNbColonnes - 1)});
}

void zivu4::PoseLeCurseur(Case place) {
  curseur_ = place;
  shpCurseur.place(PlaceDe(place));
  shpCurseur.show();
}

void zivu4::Annule() {
  hideAll(lblConsignes, cmdConfOui, cmdConfNon, shpCurseur);
  picGrille.setFocus();
}

void zivu4::Joue() {
  const int jeu = Thème().JeuEn(curseur_);
  état.séance.ChargeJeu(jeu);
  unload();
  open(FicheDe(Thème().SorteDu(jeu)).feuille(programme));
}

Task FinJeu(Feuille& feuille) {
  feuille.Avancement().FinitJeu(feuille.état.séance.NuméroDuJeu());
  feuille.Avancement().NotePoints(feuille.état.gPoints);
  // The game and the points are both noted before the save, and the form changes only after it
  // ends.
  co_await feuille.SauveProgression();
  feuille.PasseA<zivu4>();
}

}  // namespace zivu
