#pragma once

#include "shell/rules/suite.h"

namespace xepa {

using namespace shell;

inline constexpr ModeEcran kEcranAccueil = 0, kEcranTravail = 1, kEcranVirus = 2;

/// What xepa's forms share.
struct Globales {
  /// The number of wrong answers that brings the whole text on screen.
  int gMaxErreurs = 0;
  /// The text last rebuilt, for the virus to eat.
  std::vector<Text> gLignesTexte;
};

}  // namespace xepa
