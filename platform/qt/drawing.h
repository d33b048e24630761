#pragma once

#include <QImage>
#include <QPainter>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/look.h"

namespace platform {

struct Drawing;

/// One thing drawn on a canvas.
struct Stroke {
  enum class Kind { Print, Line, Box, FilledBox, FilledCircle, Polygon, Picture };

  /// The stroke but for its colour.
  struct Figure {
    Kind kind;
    Rect box;
    int pen = 0;
    std::vector<Point> points{};
    Text text{};
    Font font{};
    std::shared_ptr<const Drawing> picture{};
    Rect source{};
    bool operator==(const Figure&) const = default;
  };

  Rect extent() const;

  Figure figure;
  Color color;
};

/// Strokes over a bitmap or a colour, replayed at whatever resolution they are shown.
struct Drawing {
  /// Forgets the strokes that this one hides, so that an animation does not pile them up and
  /// drawing a figure again in the background colour leaves no trace of it.
  void add(Stroke stroke);
  /// The painter's unit is the twip.
  void paint(QPainter& painter, const QRectF& exposed) const;

  Size size;
  std::optional<Color> back;
  QImage bitmap;
  std::vector<Stroke> strokes;
};

}  // namespace platform
