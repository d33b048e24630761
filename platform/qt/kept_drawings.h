#pragma once

#include <QByteArray>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <type_traits>

#include "platform/ui/look.h"

namespace platform {

/// Something to draw whose pixels depend only on what it is, on where it falls in the window and
/// on the plain colour under it.
struct KeptDrawing {
  /// Tells it from every other drawing: what is drawn, and in which colours and sizes.
  QByteArray what;
  /// A box that holds its outlines, in the painter's unit; empty if there are none.
  std::function<QRectF()> ink;
  /// Draws it, in the painter's unit.
  std::function<void(QPainter&)> draw;
  /// How many pixels of the device past the ink its smoothing may reach.
  int margin;
  /// Whether it is kept as far as its widget's edges cut it, or only whole, as a line of text is.
  bool cutAtWidget = false;
};

/// Adds a number to a drawing's description.
template <class Value>
requires std::is_arithmetic_v<Value> || std::is_enum_v<Value>
void describe(QByteArray& what, Value value) {
  what.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// Draws it, or copies the pixels it made when it was last drawn at the same place in the window,
/// over the same plain colour. The pixels copied are the very ones that drawing it again would
/// give: they were read off the screen. A drawing on anything but the window's screen, such as a
/// picture of a widget, is always drawn.
void drawKept(QPainter& painter, const KeptDrawing& drawing);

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
  /// Draws the line in the painter's pen, in the painter's unit.
  std::function<void(QPainter&)> draw;
};

/// Draws a line, kept where its letters are larger than the toolkit keeps. The toolkit fills
/// letters over 64 pixels from their outlines at every paint, which on a large screen takes most of
/// a paint.
void drawKeptLine(QPainter& painter, const LineOfText& line);

/// The image that the widget's window sends to the screen, if it paints into one whose pixels are
/// read as 32-bit colours.
const QPaintDevice* screenOf(const QWidget& widget);

}  // namespace platform
