#pragma once

#include <algorithm>

#include "shell/rules/nombres.h"

// How progress lines hold numbers: 0 is "A", and the codes go on past "Z" to the end of the page.

namespace shell {

inline constexpr int kPlusGrandePaire = 100 * (255 - 'A') + 99;

inline char16_t EnLettre(int nombre) {
  return Chr('A' + nombre);
}

/// Negative for a character that comes before "A".
inline int ValeurDeLettre(char16_t lettre) {
  return Asc(lettre) - 'A';
}

/// The hundreds, then the rest.
inline Text EnPaire(int nombre) {
  nombre = std::min(nombre, kPlusGrandePaire);
  return {EnLettre(nombre / 100), EnLettre(nombre % 100)};
}

}  // namespace shell
