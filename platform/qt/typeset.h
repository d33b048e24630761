#pragma once

#include <QFont>
#include <QPainter>
#include <functional>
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
/// The toolkit keeps the pixels of letters up to this size in pixels, and fills larger ones from
/// their outlines at every paint.
inline constexpr int kToolkitKeepsUpTo = 64;
/// A clip that leaves everything.
inline constexpr QRect kEverywhere{-(1 << 24), -(1 << 24), 1 << 25, 1 << 25};
/// The toolkit fills letters larger than it keeps from their outlines, in a time that grows faster
/// than the length of what it fills at once. Painted in columns about two letters wide, each
/// clipped to its own, a long line takes about a third of the time and gives the same pixels: the
/// shade of a pixel comes from the outlines that cross it alone, and the toolkit leaves out of a
/// paint only the letters that lie wholly outside its clip. These are columns, in the widget's
/// pixels, over `area`, and each pixel lies in one of them; `kEverywhere` alone for letters that
/// the toolkit keeps, of `letterPixels` in the device's pixels.
std::vector<QRect> columnsAcross(const QRect& area, double letterPixels, qreal pixelRatio);
/// Calls `draw` once for each of the columns across the `ink` of its letters, clipped to it; both
/// the ink and `letterSize`, the size of the letters, are in the painter's unit.
void drawInColumns(QPainter& painter, const std::function<QRectF()>& ink, double letterSize,
                   const std::function<void()>& draw);
/// For the widgets that draw their own text, with `zoom` pixels to the twip.
QFont widgetFont(const Font& font, double zoom);

}  // namespace platform
