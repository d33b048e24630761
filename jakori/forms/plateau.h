#pragma once

#include "jakori/forms/feuille.h"
#include "jakori/rules/enigme.h"

namespace jakori {

/// The puzzle as the pupil sees it: the operation, and the table of the digits tried in each
/// column.
class Plateau {
 public:
  /// The top left cell of the operation.
  static constexpr Rect kCase{600, 1200, 375, 375};

  Plateau(Form& feuille, const Enigme& énigme, char16_t signe);

  /// Shows the puzzle as it now stands, with one column picked out if there is one.
  void Affiche(std::optional<int> colonneChoisie);

 private:
  struct Case {
    Case(Container& parent, const Look& look, int colonne, int chiffre)
        : label(parent, look), colonne(colonne), chiffre(chiffre) {}

    Label label;
    int colonne;
    int chiffre;
  };

  void AjouteColonne(Form& feuille, int colonne);

  const Enigme& énigme_;
  std::deque<Case> lblChiffres;
  std::deque<Label> lblSignes;
  std::deque<Line> traits_;
  Frame fraChiJoués;
  std::deque<Case> lblChiJoués;
};

}  // namespace jakori
