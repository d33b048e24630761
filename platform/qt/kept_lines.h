#pragma once

#include <QPainter>
#include <QWidget>
#include <functional>

#include "platform/ui/look.h"

namespace platform {

/// A line of text to draw.
struct LineOfText {
  TextView text;
  const Font& font;
  /// The size in pixels of the font that `draw` sets.
  int pixels;
  /// From the unit of the font's pixels, with the line's top left corner at the origin, to the
  /// painter's unit.
  QTransform toLine;
  /// A box that holds the letters, in the painter's unit; empty if there are none.
  std::function<QRectF()> ink;
  /// Draws the line, in the painter's unit.
  std::function<void(QPainter&)> draw;
};

/// The image that the widget's window sends to the screen, if it paints into one whose pixels are
/// read as 32-bit colours.
const QPaintDevice* screenOf(const QWidget& widget);

/// Draws a line, or copies the pixels it made when it was last drawn at the same place in the
/// window, in the same colour over the same plain colour. The toolkit fills letters over 64
/// pixels from their outlines at every paint, which on a large screen takes most of a paint;
/// the pixels copied are the very ones that drawing the line again would give.
void drawKeptLine(QPainter& painter, const LineOfText& line);

}  // namespace platform
