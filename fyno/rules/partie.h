#pragma once

#include <optional>

#include "fyno/rules/histoire.h"
#include "fyno/rules/progression.h"

namespace fyno {

enum class Essai { Faux, Trouvé, HistoireFinie };

/// One story being played. Words found, words bought and giving up change the score at once; hints
/// and time are only counted here, and settled at the end.
class Partie {
 public:
  Partie(Fiche fiche, Histoire histoire, Progression progression);

  const Fiche& fiche() const { return fiche_; }
  const Histoire& histoire() const { return histoire_; }
  const Progression& progression() const { return progression_; }
  int gAchats() const { return gAchats_; }
  /// The seconds left, negative once the time is over. Level 1 has no clock.
  std::optional<int> gTemps() const { return gTemps_; }

  bool Trouvé(int numéro) const { return trouvés_.at(numéro); }
  /// The slot being typed in, which is never one already found.
  std::optional<int> CaseActive() const { return CaseActive_; }
  void Active(int numéro);
  void PasseUneSeconde();
  void Abandonne();

  // These four need an active slot.
  const Mot& MotCourant() const { return histoire_.mots[CaseActive_.value()]; }
  /// A right word makes the next slot the active one.
  Essai Propose(TextView MotTape);
  Text AchèteIndice(int rang);
  Text AchèteMot();

 private:
  Fiche fiche_;
  Histoire histoire_;
  Progression progression_;
  std::vector<bool> trouvés_;
  std::optional<int> CaseActive_;
  int gAchats_ = 0;
  std::optional<int> gTemps_;
};

}  // namespace fyno
