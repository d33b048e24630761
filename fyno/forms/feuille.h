#pragma once

#include "fyno/rules/progression.h"
#include "shell/forms/feuille.h"

namespace fyno {

/// fyno's forms share nothing but the progress line: each hands the story on to the next.
class Feuille : public FeuilleCommune {
 public:
  using FeuilleCommune::FeuilleCommune;

 protected:
  Async<bool> Sauve(const Progression& progression) {
    suite.gProgression = progression.Ligne();
    return SauveProgression();
  }
};

}  // namespace fyno
