#pragma once

#include <vector>

#include "platform/base/random.h"
#include "shell/rules/nombres.h"

namespace gravenik {

using namespace shell;

inline constexpr int kNbNiveaux = 10;
inline constexpr int kNbEtages = 4;

/// Consecutive numbers, both ends included.
struct Plage {
  int premier;
  int dernier = premier;
};

/// A fixed barrier of the maze. It stands on the left of a column, from the top of one row down to
/// the top of another.
struct BarrièreFixe {
  int colonne;
  int ligneDuHaut;
  int ligneDuBas;
};

struct Niveau {
  /// Every counting step of the level, in rising order.
  std::vector<int> TousLesPas() const;
  Text TexteDesPas() const;
  int PlusGrandPas() const { return plagesDesPas.back().dernier; }
  int TirePas(Random& hasard) const { return hasard.pick(TousLesPas()); }
  /// The start number of floors 1 to 3.
  int TireDépart(Random& hasard) const { return 10 + hasard.below(étendueDuDépart); }

  int numéro;
  int NbColonnes;
  int NbLignes;
  /// The calculations of a floor, and the steps of its staircase.
  int NbMarches;
  int ErreursTolerees;
  int étendueDuDépart;
  int hauteurCase;    ///< In twips.
  int HauteurMarche;  ///< In pixels.
  std::vector<Plage> plagesDesPas;
  std::vector<BarrièreFixe> barrières;
};

/// From 1 to `kNbNiveaux`.
const Niveau& NiveauNuméro(int numéro);

}  // namespace gravenik
