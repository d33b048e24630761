#pragma once

#include <optional>

#include "davo/rules/probleme.h"
#include "davo/rules/saisie.h"

namespace davo {

/// The third stage: writing the calculation of each step.
class Calculs {
 public:
  Calculs(const Solution& solution, const std::vector<double>& valeurs);

  /// Counts a try. A right entry gives nothing, and moves on to the next calculation.
  std::optional<Refus> VerifieCalcul(TextView saisie);

  int NbFaits() const { return static_cast<int>(résultats_.size()); }
  bool Finis() const { return résultats_.size() == calculs_.size(); }
  const Calcul& CalculCourant() const { return calculs_[résultats_.size()]; }
  /// The pupil's own, so far.
  const std::vector<double>& Résultats() const { return résultats_; }
  int gNbCoups() const { return coups_; }

 private:
  using Cases = std::array<double, kDernièreCase + 1>;

  double CalculAttendu(const Cases& cases) const;
  void Range(int place, double exact, double affiché);

  std::vector<Calcul> calculs_;
  Cases exactes_{};
  /// The same numbers as the pupil reads them on the screen, and will type them again.
  Cases affichées_{};
  std::vector<double> résultats_;
  int coups_ = 0;
};

}  // namespace davo
