#pragma once

#include "shell/forms/feuille.h"
#include "xepa/rules/globales.h"

namespace xepa {

/// Eighty of its cells make the width of the screen.
inline constexpr Font kPoliceTexte = courierBold(9.75);

/// A green board on which a text is written in yellow, row by row.
class Feuille : public AvecEtat<Globales> {
 public:
  Feuille(Programme& programme, const Text& titre);

 protected:
  /// The corner of a cell.
  static Point Coin(Point cellule);

  /// The rows that are not given are hidden.
  void AfficheRangées(const std::vector<Text>& rangées);

 private:
  std::deque<Label> lblAff;
};

}  // namespace xepa
