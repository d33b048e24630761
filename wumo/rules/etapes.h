#pragma once

#include <vector>

#include "platform/base/geometry.h"
#include "shell/rules/nombres.h"

namespace wumo {

using namespace shell;

inline constexpr int kNbEtapes = 6;
inline constexpr TextView kImageTour = u"tourw.bmp";

/// Where a stone lies, in rows and columns of the screen.
struct Position {
  Point Coin() const { return {colonne * 200 + 1200, ligne * 240 - 400}; }

  int ligne = 0;
  int colonne = 0;
};

/// The wall or one of the five rooms: all that tells one stage from another.
struct Etape {
  /// From 1, the wall, to `kNbEtapes`.
  static const Etape& Numéro(int numéro);

  bool EstLaMuraille() const { return numéro == 1; }
  /// The stones, in the order that they are reached.
  std::vector<Position> LitPositionsPierres() const;

  int numéro;
  TextView titre;
  TextView image;
  /// Four digits a stone: its row, then its column.
  std::string_view disposition;
  /// Moves a layout that would touch or cross the screen's edge.
  Position décalage{};
  TextView présentation;
  /// What the numbers are, said once they are in view.
  TextView appuis;
  /// What falls on the pupil's head.
  TextView projectile;
  /// Follows "essayer de".
  TextView effort;
  /// Follows "Tu ne peux donc plus".
  TextView but;
  /// Follows "Tu as abandonné dans" and "Tu as été assommé(e) dans".
  TextView lieu;
};

}  // namespace wumo
