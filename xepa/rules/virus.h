#pragma once

#include <vector>

#include "platform/base/random.h"
#include "platform/base/text.h"

namespace xepa {

using namespace platform;

/// A text whose lines the virus has eaten, and which the pupil puts back one at a time.
class Virus {
 public:
  Virus(std::vector<Text> lignes, Random& hasard);

  /// Eaten, but for those already put back.
  const std::vector<Text>& Lignes() const { return mangées_; }
  bool Vaincu() const { return àPlacer_.empty(); }
  /// The row of the line to place, and that line intact, while one is left.
  int gLigneTiree() const { return àPlacer_.back(); }
  const Text& LigneAPlacer() const { return intactes_[gLigneTiree()]; }
  /// Puts the line back if that is its row, and tells whether it was.
  bool VerifieLigne(int rang);

 private:
  std::vector<Text> intactes_;
  std::vector<Text> mangées_;
  std::vector<int> àPlacer_;
};

}  // namespace xepa
