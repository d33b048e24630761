#pragma once

#include "zivu/rules/catalogue.h"

namespace zivu {

/// What the score label reads.
Text TexteDuScore(int points, const Records& records, int thème);

bool BatLeRecord(int points, const Records& records, int thème);

/// What the results form tells the pupil, given the records as they stood before.
Text Bilan(const Text& élève, int points, const Records& records, int thème);

}  // namespace zivu
