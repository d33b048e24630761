/*
 * Turns a pupil's three-character progress line into a level and points and back, and moves both
 * within their limits.
 */
#include "wumo/rules/joueur.h"

#include <algorithm>

#include "shell/rules/lettres.h"

namespace wumo {

Joueur Joueur::Lit(TextView progression) {
  const Text ligne = padded(progression, 3, u'A');
  const auto rang = [&](int i, int maximum) {
    return std::clamp(ValeurDeLettre(ligne[i]), 0, maximum);
  };
  // The second character counts hundreds and the third the rest: "BBX" is level 2 with 100 * 1 +
  // 23 = 123 points.
  const int points = 100 * rang(1, kPointsMax / 100) + rang(2, 99);
  return {1 + rang(0, kNbNiveaux - 1), points > 0 ? points : kPointsDeDépart};
}

Text Joueur::Progression() const {
  return EnLettre(gNiveauAtteint - 1) + EnPaire(gPoints);
}

void Joueur::Gagne(int points) {
  gPoints = std::clamp(gPoints + points, 0, kPointsMax);
}

bool Joueur::SortAvecLeDiamant(int niveauJoué) {
  const bool monte = niveauJoué == gNiveauAtteint && niveauJoué < kNbNiveaux;
  if (monte) ++gNiveauAtteint;
  return monte;
}

}  // namespace wumo
