#pragma once

#include "davo/rules/probleme.h"

namespace davo {

/// What davo's forms share.
struct Globales {
  Reglages réglages;
  /// How the welcome form names the work mode.
  Text légendeDuMode;
  /// The problem being solved or graded.
  Probleme problème;
  int gNbCoupsTotal = 0;
};

}  // namespace davo
