#pragma once

#include <vector>

#include "platform/base/text.h"

namespace davo {

struct TailleImpression {
  int points;
  int lignesParPage;
};

inline constexpr TailleImpression kTaillesImpression[] = {{10, 60}, {12, 53}, {14, 45}};

/// Cuts a document into pages, after an opening empty line. A last line that is not ended is left
/// out.
std::vector<std::vector<platform::Text>> MetEnPages(platform::TextView document, int lignesParPage);

}  // namespace davo
