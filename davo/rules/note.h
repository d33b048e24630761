#pragma once

#include "davo/rules/probleme.h"

namespace davo {

/// From the best to the worst. The last three fail the problem.
enum class Mention {
  Astucieux,
  Excellent,
  SansFaute,
  UnCoupDeTrop,
  Passable,
  Presque,
  Etourdi,
  Perdu,
};

/// The grade of a problem: every mention that its count of tries earns.
struct Note {
  Note(int coups, const Seuils& seuils, int erreursPermises);
  bool Réussi() const { return mentions.back() < Mention::Presque; }

  std::vector<Mention> mentions;
};

}  // namespace davo
