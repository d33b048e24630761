#pragma once

#include "shell/rules/nombres.h"

namespace wumo {

using namespace shell;

inline constexpr int kNbNiveaux = 4;

/// What the pupil keeps from one game to the next.
struct Joueur {
  static constexpr int kPointsDeDépart = 50;
  /// All that two characters of the progress line can hold.
  static constexpr int kPointsMax = 19099;

  /// A pupil who has no points left is given the starting ones back.
  static Joueur Lit(TextView progression);
  Text Progression() const;

  /// A loss is a negative gain.
  void Gagne(int points);
  bool PeutContinuer() const { return gPoints > 0; }
  /// Opens the level after the one played. Tells whether that one is new to the pupil.
  bool SortAvecLeDiamant(int niveauJoué);

  int gNiveauAtteint = 1;
  int gPoints = 0;
};

}  // namespace wumo
