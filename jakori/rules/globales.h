#pragma once

#include "jakori/rules/records.h"

namespace jakori {

/// What jakori's forms share. A puzzle's own values go from one form to the next as arguments.
struct Globales {
  Records records;
};

}  // namespace jakori
