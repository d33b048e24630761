#pragma once

#include <vector>

#include "bifalote/rules/exercices.h"

namespace bifalote {

inline constexpr TextView kProgressionVide = u"?";

/// One record of the progress line.
struct Resultat {
  int Pourcentage() const { return joués == 0 ? 0 : 100 * réussis / joués; }
  TextView Appréciation() const;
  bool operator==(const Resultat&) const = default;

  Exercice exercice;
  int niveau;
  int joués;
  int réussis;
};

/// The line with one more record.
Text AvecResultat(TextView progression, Resultat résultat);
/// The records of one exercise, oldest first, without those that cannot be true.
std::vector<Resultat> ResultatsDe(TextView progression, Exercice exercice);

}  // namespace bifalote
