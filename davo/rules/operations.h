#pragma once

#include <span>

#include "platform/base/text.h"

namespace davo {

inline constexpr int kDernièreSorte = 34;

/// What a kind of calculation, 1 to `kDernièreSorte`, does with its operands.
struct Operation {
  enum class Forme { Aucune, Somme, Différence, Produit, Quotient };

  static Operation DeSorte(int sorte);
  double Applique(std::span<const double> opérandes) const;

  Forme forme = Forme::Aucune;
  int nbOpérandes = 0;
  /// Stands for the second operand where there is only one.
  double constante = 0;
  platform::TextView nom{};
  /// The pupil writes the result itself, rather than an operation.
  bool conversion = false;
};

}  // namespace davo
