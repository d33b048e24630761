/*
 * Checks that a line of large letters drawn column by column has the same pixels as one drawn
 * whole. The first test paints a text both ways, over two grounds and under a clip, then compares
 * the images and looks at the number of draws. The second asks for the columns themselves and
 * checks that they leave no gap and do not overlap.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/qt/typeset.h"

namespace platform {
namespace {

TEST(Columns, ALineDrawnInColumnsHasThePixelsOfTheLineDrawnWhole) {
  struct Case {
    const char* family;
    bool bold, italic;
    double scale;  ///< Of letters of 60 pixels.
    QPointF at;
    QImage::Format format;
    bool split;
  };
  // Scaled, the letters of 60 pixels come to 81, 90, 168.75 and 60; only the last are expected to
  // be drawn in one go.
  const Case cases[] = {
      {"Liberation Sans", true, false, 1.35, {100.3, 40.7}, QImage::Format_RGB32, true},
      {"Liberation Sans", false, false, 4.5 / 3, {1500.3333, 10.25}, QImage::Format_RGB32, true},
      {"Liberation Serif",
       false,
       true,
       2.8125,
       {-7.1, 0.5},
       QImage::Format_ARGB32_Premultiplied,
       true},
      {"Liberation Sans", false, false, 1.0, {20.5, 30}, QImage::Format_RGB32, false},
  };
  const QString text = QStringLiteral("« Le loup, l'agneau » : AVATAR, ffi, fl, Tj 1234567890 !");
  for (const Case& each : cases) {
    QFont font(QString::fromLatin1(each.family));
    font.setPixelSize(60);
    font.setBold(each.bold);
    font.setItalic(each.italic);
    int draws = 0;
    const auto paint = [&](bool inColumns) {
      QImage image(3000, 300, each.format);
      image.fill(QColor(0, 128, 0));
      QPainter painter(&image);
      // Letters cross from one ground to another, and out of a clip of two parts.
      painter.fillRect(QRect(800, 0, 400, 300), Qt::yellow);
      painter.setClipRegion(QRegion(0, 0, 2000, 300) + QRegion(2100, 50, 900, 200));
      painter.translate(each.at);
      painter.scale(each.scale, each.scale);
      painter.setFont(font);
      painter.setPen(QColor(20, 40, 200));
      const auto draw = [&] {
        ++draws;
        painter.drawText(QPointF(0, 60), text);
      };
      if (!inColumns) {
        draw();
        return image;
      }
      // Less than the ink: whatever lies out of it falls in the first or the last column.
      const auto ink = [&] { return QRectF(200, 0, 400, 60); };
      drawInColumns(painter, ink, font.pixelSize(), draw);
      return image;
    };
    const QImage whole = paint(false);
    // Painting the whole line has counted one draw, which would make an unsplit line look split
    // below.
    draws = 0;
    EXPECT_EQ(paint(true), whole) << each.family << " at " << each.scale;
    EXPECT_EQ(draws > 1, each.split) << each.family << " at " << each.scale;
  }
}

TEST(Columns, EachPixelLiesInOneColumn) {
  const QRect area(-35, 0, 1000, 80);
  for (const qreal ratio : {1.0, 2.0}) {
    const std::vector<QRect> columns = columnsAcross(area, 100 * ratio, ratio);
    // A single column holding everything would pass the count below without testing any edge.
    ASSERT_GT(columns.size(), 1u);
    // The outer columns must reach the ends of kEverywhere, since ink may lie outside the area;
    // the loop then tries each x from -335 to 1264.
    std::vector<int> xs{kEverywhere.left(), kEverywhere.right()};
    for (int x = area.left() - 300; x <= area.right() + 300; ++x) xs.push_back(x);
    for (const int x : xs) {
      const auto holding = [x](const QRect& each) { return each.contains(x, 0); };
      // A count of 0 would be a gap, and 2 an overlap whose pixels are painted twice.
      ASSERT_EQ(std::ranges::count_if(columns, holding), 1) << x << " at a ratio of " << ratio;
    }
  }
  // A column's edge would fall inside a pixel of the device.
  EXPECT_EQ(columnsAcross(area, 150, 1.5), std::vector<QRect>{kEverywhere});
  EXPECT_EQ(columnsAcross(area, 64, 1), std::vector<QRect>{kEverywhere});
}

}  // namespace
}  // namespace platform
