#pragma once

#include <QFont>
#include <QPainter>
#include <optional>
#include <vector>

#include "platform/ui/look.h"

namespace platform {

/// Proportional text shrinks this far to fit; fixed-pitch text keeps its cell.
inline constexpr double kSmallestShrink = 0.7;

/// A text laid out in a box. It is measured in twips, so lines break alike at every zoom.
class Paragraph {
 public:
  enum class Wrap { Words, None };

  Paragraph(TextView text, const Font& font, Size box, Wrap wrap = Wrap::Words);

  bool fits() const { return fits_; }
  const Font& font() const { return font_; }
  /// The painter's unit is the twip.
  void draw(QPainter& painter, Point topLeft, Align align, const QColor& color) const;
  /// Where `draw` puts ink, as a rectangle that holds it; none if the text is blank.
  std::optional<Rect> ink(Point topLeft, Align align) const;

 private:
  bool layOut(TextView text, Wrap wrap);
  /// The top left corner of each line, as `draw` sets it.
  std::vector<QPointF> corners(Point topLeft, Align align) const;

  Font font_;
  Size box_;
  std::vector<Text> lines_;
  std::vector<double> widths_;  ///< Of each line, in twips.
  bool fits_;
};

std::vector<Text> wrapped(TextView text, const Font& font, int width);
void drawTextLine(QPainter& painter, QPointF topLeft, TextView line, const Font& font);
/// Where `drawTextLine` puts ink, as a rectangle in twips that holds it; none if the line is blank.
std::optional<Rect> inkOfLine(QPointF topLeft, TextView line, const Font& font);
/// For the widgets that draw their own text, with `zoom` pixels to the twip.
QFont widgetFont(const Font& font, double zoom);

}  // namespace platform
