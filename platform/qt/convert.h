/*
 * Converts text, colours and geometry between the program's own value types and Qt's; points and
 * rectangles pass through Qt's integer classes and widen to floating point on return.
 */
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include "platform/ui/look.h"

namespace platform {

inline QString toQt(TextView text) {
  return QStringView(text.data(), length(text)).toString();
}
inline QColor toQt(Color color) {
  return QColor::fromRgb(color.rgb);
}
inline QPointF toQt(Point point) {
  return QPoint(point.x, point.y);
}
inline QRectF toQt(Rect rect) {
  return QRect(rect.left, rect.top, rect.width, rect.height);
}
inline Text fromQt(const QString& text) {
  return text.toStdU16String();
}

}  // namespace platform
