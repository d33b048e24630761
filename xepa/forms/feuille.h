#pragma once

#include "shell/forms/feuille.h"
#include "xepa/rules/globales.h"

namespace xepa {

/// A cell a little narrower than the font's usual one leaves 80 columns a margin, and room for the
/// border of a list.
inline constexpr Size kCellule{117, 255};
inline constexpr Font kPoliceTexte = courierBold(9.75).withCell(kCellule);

/// A green board on which a text is written in yellow, row by row.
class Feuille : public AvecEtat<Globales> {
 public:
  Feuille(Programme& programme, const Text& titre);

 protected:
  /// The corner of a cell.
  static constexpr Point Coin(Point cellule) {
    return {120 + cellule.x * kCellule.width, 90 + cellule.y * kCellule.height};
  }

  /// The rows that are not given are hidden.
  void AfficheRangées(const std::vector<Text>& rangées);

 private:
  std::deque<Label> lblAff;
};

}  // namespace xepa
