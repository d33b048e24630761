#pragma once

#include "zivu/rules/catalogue.h"

namespace zivu {

/// What zivu's forms share.
struct Globales {
  Catalogue catalogue;
  Records records;
};

}  // namespace zivu
