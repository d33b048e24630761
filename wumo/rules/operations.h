#pragma once

#include <array>
#include <vector>

#include "platform/base/random.h"
#include "shell/rules/nombres.h"

namespace wumo {

using namespace shell;

struct Opération {
  /// Nothing if these operands do not suit the kind (1 to 17), or give less than 1.
  static std::optional<Opération> De(int type, std::array<int, 4> opérandes);

  Text texte;
  int résultat = 0;
};

/// That many operations of the level, ten at least, all with different results.
std::vector<Opération> GenereOperations(int niveau, int nombre, Random& hasard);

}  // namespace wumo
