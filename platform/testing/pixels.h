#pragma once

#include <vector>

#include "platform/ui/canvas.h"

namespace platform {

/// What a picture shows, a pixel for every 15 twips, for a test that looks at a drawing.
class Pixels {
 public:
  explicit Pixels(const Picture& picture);

  int width() const { return width_; }
  int height() const { return height_; }
  Color at(int x, int y) const { return colors_.at(static_cast<size_t>(y * width_ + x)); }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color> colors_;
};

}  // namespace platform
