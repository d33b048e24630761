#pragma once

#include "zivu/rules/catalogue.h"
#include "zivu/rules/theme.h"

namespace zivu {

/// What zivu's forms share.
struct Globales {
  Catalogue catalogue;
  Records records;
  int gTheme = 0;  ///< Its place in the catalogue, from 0.
  Séance séance;
  int gPoints = 0;
};

}  // namespace zivu
