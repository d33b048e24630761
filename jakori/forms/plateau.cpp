/*
 * Builds the operation and the table of tried digits column by column, then keeps both in step
 * with the puzzle. The constructor creates the controls once; Affiche only changes their text and
 * colours, reading the puzzle anew on each call.
 */
#include "jakori/forms/plateau.h"

namespace jakori {
namespace {

constexpr Rect kCaseJouée{120, 345, 375, 255};

// Moves a cell by whole cells. Digit 7 of column 3 in the table of tried digits lands at 120 + 3 *
// 375 = 1245 across and 345 + 7 * 255 = 2130 down.
Rect Décalée(Rect place, int colonne, int ligne) {
  return place.moved(colonne * place.width, ligne * place.height);
}

Look DansLaGrille(int colonne, int ligne, Text texte = {}) {
  return {.at = Décalée(Plateau::kCase, colonne, ligne),
          .text = std::move(texte),
          .font = timesBold(18),
          .align = Align::Middle};
}

Point Coin(Point grille) {
  const Rect cellule = Décalée(Plateau::kCase, grille.x, grille.y);
  return {cellule.left, cellule.top};
}

}  // namespace

// The puzzle is kept by reference and must outlive the board.
Plateau::Plateau(Form& feuille, const Enigme& énigme, char16_t signe)
    : énigme_(énigme),
      fraChiJoués(feuille, {.at = {5085, 120, 4365, 2985},
                            .text = u"Inutile d'essayer les chiffres gris. ",
                            .font = sansBold(9.75),
                            .fore = kWhite,
                            .back = kBlack}) {
  const Pose& pose = énigme.pose();
  for (int colonne = 0; colonne < pose.Largeur(); ++colonne) AjouteColonne(feuille, colonne);
  for (int ligne = 1; ligne <= pose.nbSignes; ++ligne) {
    lblSignes.emplace_back(feuille, DansLaGrille(-1, ligne, Text(1, signe)));
  }
  for (const Trait& trait : pose.traits) {
    traits_.emplace_back(feuille, Coin(trait.de), Coin(trait.à), kBlack, 2);
  }
  // The digit labels were created without text, and this call gives them their first stars.
  Affiche(std::nullopt);
}

void Plateau::AjouteColonne(Form& feuille, int colonne) {
  for (int ligne = 0; ligne < kNbLignes; ++ligne) {
    // A place without a digit gets no label and stays blank.
    if (const auto chiffre = énigme_.pose().Chiffre(ligne, colonne)) {
      lblChiffres.emplace_back(feuille, DansLaGrille(colonne, ligne), colonne, *chiffre);
    }
  }
  for (int chiffre = 0; chiffre <= 9; ++chiffre) {
    const Look look{.at = Décalée(kCaseJouée, colonne, chiffre),
                    .text = Str(chiffre),
                    .font = sansBold(9.75),
                    .align = Align::Middle};
    lblChiJoués.emplace_back(fraChiJoués, look, colonne, chiffre);
  }
}

void Plateau::Affiche(std::optional<int> colonneChoisie) {
  for (auto& [label, colonne, chiffre] : lblChiffres) {
    label.setText(énigme_.Essayé(colonne, chiffre) ? Chiffres(chiffre) : u"*");
    // An empty choice equals no column number, so with std::nullopt nothing turns red.
    label.setBack(colonne == colonneChoisie ? kRed : kCyan);
  }
  for (auto& [label, colonne, chiffre] : lblChiJoués) {
    // Grey cannot be read on red, so a tried digit keeps its black in the chosen column.
    if (énigme_.Essayé(colonne, chiffre)) {
      label.setColors(kGrey, kBlack);
    } else {
      label.setColors(kYellow, colonne == colonneChoisie ? kRed : kBlack);
    }
  }
}

}  // namespace jakori
