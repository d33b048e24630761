/*
 * Blanks random stretches of every line, then restores the intact rows one at a time, drawn from
 * the back of a shuffled list.
 */
#include "xepa/rules/virus.h"

#include <algorithm>
#include <numeric>

namespace xepa {
namespace {

constexpr int kPasses = 18, kBouchée = 5;

}  // namespace

Virus::Virus(std::vector<Text> lignes, Random& hasard)
    : intactes_(std::move(lignes)), mangées_(intactes_), àPlacer_(intactes_.size()) {
  for (int passe = 0; passe < kPasses; ++passe) {
    for (Text& ligne : mangées_) {
      const int place = hasard.below(length(ligne));
      std::fill_n(ligne.begin() + place, std::min(kBouchée, length(ligne) - place), u' ');
    }
  }
  std::iota(àPlacer_.begin(), àPlacer_.end(), 0);
  hasard.shuffle(àPlacer_);
}

bool Virus::VerifieLigne(int rang) {
  // Vaincu() goes first: gLigneTiree() reads the back of àPlacer_, which must not be empty.
  if (Vaincu() || rang != gLigneTiree()) return false;
  mangées_[rang] = intactes_[rang];
  àPlacer_.pop_back();
  return true;
}

}  // namespace xepa
