#pragma once

#include <vector>

#include "platform/base/random.h"
#include "shell/rules/champs.h"

namespace davo {

using namespace shell;

/// The numbers that one value of a statement may take.
class Valeur {
 public:
  /// Bounds that admit no number are a FileError.
  static Valeur Lit(Champs& champs);
  double Tire(Random& hasard) const;

 private:
  // The value is a multiple of `pas_ / diviseur_`: dividing last gives the nearest double.
  double pas_ = 1;
  double diviseur_ = 1;
  int premierMultiple_ = 1;
  int dernierMultiple_ = 1;
};

/// A statement with its numbers.
struct Tirage {
  /// Each value is written over the line from the next "@" on.
  Tirage(std::vector<Text> modèle, const std::vector<Valeur>& valeurs, Random& hasard);

  std::vector<Text> gEnonce;
  std::vector<double> ValeursTirees;
};

/// The number text of a value or a result: seven digits at most.
inline Text Affiché(double nombre) {
  return Str(static_cast<float>(nombre));
}

}  // namespace davo
