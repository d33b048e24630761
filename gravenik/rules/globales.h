#pragma once

#include "shell/rules/nombres.h"

namespace gravenik {

using namespace shell;

/// What gravenik's forms share.
struct Globales {
  /// The highest level that the pupil may play.
  int gNiveauAtteint = 1;
  int gNiveauChoisi = 1;
  bool gAbandon = false;
};

}  // namespace gravenik
