#pragma once

#include "shell/forms/feuille.h"
#include "zivu/rules/globales.h"
#include "zivu/rules/progression.h"

namespace zivu {

class Feuille : public AvecEtat<Globales> {
 public:
  using AvecEtat::AvecEtat;

  const Theme& Thème() const { return état.séance.Thème(); }
  /// The pupil's progress line.
  Progression Avancement() const { return {suite.gProgression, état.catalogue.gNbThemes()}; }
};

/// Behind the screens that lead to the games and away from them.
inline constexpr Color kFond = rgb(0x3A6BB5);

}  // namespace zivu
