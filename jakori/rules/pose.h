#pragma once

#include "jakori/rules/sorte.h"
#include "platform/base/geometry.h"
#include "platform/base/random.h"

namespace jakori {

inline constexpr int kNbLignes = 7;
inline constexpr int kNbColonnes = 11;

/// A ruled line between two corners of the grid's cells.
struct Trait {
  Point de;
  Point à;
};

/// An operation as it is written at school, one digit to a cell.
struct Pose {
  static Pose De(Opération opération, const std::vector<int>& opérandes);
  static Pose Tire(Sorte sorte, Random& hasard);

  /// The columns in play, from the left.
  int Largeur() const;
  /// Nothing for an empty cell.
  std::optional<int> Chiffre(int ligne, int colonne) const;

  /// The rows in use; a blank is an empty cell.
  std::vector<Text> Grille;
  /// The operation's sign stands left of that many rows, from the second.
  int nbSignes = 0;
  std::vector<Trait> traits;
};

}  // namespace jakori
