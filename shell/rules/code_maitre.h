#pragma once

#include "shell/rules/suite.h"

namespace shell {

enum class VarianteCode {
  UnEssai,  ///< The frame closes after each try, and there is no limit.
  Comptée,  ///< The frame stays open; the try after three wrong ones ends the program.
};

enum class EssaiCode { Bon, Mauvais, TropDEssais };

inline EssaiCode JugeCode(Suite& suite, VarianteCode variante, TextView saisie) {
  constexpr int kEssaisPermis = 3;
  if (suite.gEssaisCode >= kEssaisPermis) return EssaiCode::TropDEssais;
  // The code is empty when the settings could not be read.
  if (!saisie.empty() && saisie == suite.gCodeMaitre) return EssaiCode::Bon;
  if (variante == VarianteCode::Comptée) ++suite.gEssaisCode;
  return EssaiCode::Mauvais;
}

}  // namespace shell
