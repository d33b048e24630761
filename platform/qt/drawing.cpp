/*
 * Records drawing as strokes over a bitmap or colour and replays them, in twips, at the painter's
 * scale. Adding a stroke removes the earlier ones it hides, and painting goes through the rest in
 * order, so later strokes lie on top. A stroke may itself hold a drawing, which is replayed
 * through the same paint method. Loading turns a bitmap file into such a drawing, sized by its
 * pixels and density; saving paints the drawing onto a new bitmap and writes that.
 */
#include "platform/qt/drawing.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>

#include "platform/qt/convert.h"
#include "platform/qt/typeset.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

using Kind = Stroke::Kind;

constexpr int kLongestSide = 4096;
// 96 pixels to an inch of 0.0254 m, about 3779.5.
constexpr double kPixelsPerMetre = 96 / 0.0254;

// A rectangle that the stroke is sure to cover.
Rect opaquePart(const Stroke::Figure& figure) {
  switch (figure.kind) {
    case Kind::FilledBox: return figure.box;
    case Kind::FilledCircle:
      // A box inside the circle: for a width of 200 the inset is 30, which puts each corner 70
      // across and 70 down from the centre, about 99 away and so within the radius of 100.
      return figure.box.inset(figure.box.width * 3 / 20, figure.box.height * 3 / 20);
    case Kind::Picture: {
      const Drawing& picture = *figure.picture;
      const bool opaque = picture.back || !picture.bitmap.isNull();
      const Rect whole{0, 0, picture.size.width, picture.size.height};
      // A source that reaches past the picture's edge would leave part of the box unpainted, so it
      // counts as covering nothing.
      return opaque && whole.contains(figure.source) ? figure.box : Rect{};
    }
    default: return {};
  }
}

void paintPicture(QPainter& painter, const Stroke::Figure& figure) {
  const QRectF to = toQt(figure.box);
  const QRectF from = toQt(figure.source);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  // The clip is set while the painter still works in the box's coordinates. The calls after it map
  // source to box: with a source starting at 50 and 100 wide, and a box starting at 300 and 200
  // wide, 75 lands on (75 - 50) * 2 + 300 = 350.
  painter.setClipRect(to, Qt::IntersectClip);
  painter.translate(to.topLeft());
  painter.scale(to.width() / from.width(), to.height() / from.height());
  painter.translate(-from.topLeft());
  figure.picture->paint(painter, from);
  painter.restore();
}

void paintStroke(QPainter& painter, const Stroke& stroke) {
  const Stroke::Figure& figure = stroke.figure;
  const QColor color = toQt(stroke.color);
  const QRectF box = toQt(figure.box);
  // Upright edges fall on whole pixels: neighbours then meet without a seam.
  const bool upright = figure.kind == Kind::Box || figure.kind == Kind::FilledBox ||
                       (figure.kind == Kind::Line && box.isEmpty());
  painter.setRenderHint(QPainter::Antialiasing, !upright);
  const double zoom = painter.transform().m11();
  // Rounds the pen to whole pixels, at least one, and turns it back into the painter's units. At a
  // zoom of 0.1, a pen of 24 makes 2.4 pixels, becomes 2 and is drawn 20 wide; a pen of 0 is drawn
  // 10 wide.
  const double pen = std::max(1, qRound(figure.pen * zoom)) / zoom;
  painter.setPen(
      QPen(color, pen, Qt::SolidLine, upright ? Qt::SquareCap : Qt::RoundCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  switch (figure.kind) {
    case Kind::Print: drawTextLine(painter, box.topLeft(), figure.text, figure.font); break;
    case Kind::Line: painter.drawLine(toQt(figure.points[0]), toQt(figure.points[1])); break;
    case Kind::Box: painter.drawRect(box); break;
    case Kind::FilledBox: painter.fillRect(box, color); break;
    case Kind::FilledCircle:
      painter.setPen(Qt::NoPen);
      painter.setBrush(color);
      painter.drawEllipse(box);
      break;
    case Kind::Polygon: {
      QPolygonF polygon;
      for (const Point corner : figure.points) polygon << toQt(corner);
      painter.setPen(Qt::NoPen);
      painter.setBrush(color);
      painter.drawPolygon(polygon);
      break;
    }
    case Kind::Picture: paintPicture(painter, figure); break;
  }
}

// The decoder would fill in what a file that was cut short lacks.
bool isCutShort(const std::string& bytes) {
  constexpr size_t kSizeField = 2, kShortestHeader = 26;
  // The length is tested first, so that the size field is read only where it exists. A file that
  // states 5000 bytes but has 4000 is cut short; one with extra bytes at its end passes.
  return bytes.size() < kShortestHeader ||
         qFromLittleEndian<quint32>(&bytes[kSizeField]) > bytes.size();
}

// A QBuffer is always read unbuffered, and the decoder of compressed bitmaps reads a byte at a
// time: through a buffer, a picture loads three times as fast.
class Bytes : public QIODevice {
 public:
  // Only a reference is kept, so the string must outlive the device.
  explicit Bytes(const std::string& bytes) : bytes_(bytes) { open(QIODevice::ReadOnly); }

  bool isSequential() const override { return false; }
  qint64 size() const override { return static_cast<qint64>(bytes_.size()); }

 protected:
  qint64 readData(char* data, qint64 most) override {
    const qint64 count = std::clamp<qint64>(size() - pos(), 0, most);
    std::copy_n(bytes_.data() + pos(), count, data);
    return count;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  const std::string& bytes_;
};

int densityOf(const QImage& bitmap) {
  const double density = bitmap.dotsPerMeterX() / kPixelsPerMetre;
  const bool whole = qAbs(density - qRound(density)) < 0.01;
  // 7559 pixels per metre gives a density of 2. 2835 gives about 0.75, which is not whole and
  // counts as 1, as does a bitmap that states 0.
  return whole ? std::clamp(qRound(density), 1, 4) : 1;
}

}  // namespace

Rect Stroke::extent() const {
  // An outline straddles the edge of its box, so half the pen lies outside.
  return figure.box.inset(-figure.pen / 2, -figure.pen / 2);
}

void Drawing::add(Stroke stroke) {
  const Rect covered = opaquePart(stroke.figure);
  std::erase_if(strokes, [&](const Stroke& earlier) {
    // Colour is not part of the figure, so the same figure in another colour replaces the earlier
    // one. An empty covered rectangle hides nothing.
    return earlier.figure == stroke.figure ||
           (covered.width > 0 && covered.contains(earlier.extent()));
  });
  strokes.push_back(std::move(stroke));
}

void Drawing::paint(QPainter& painter, const QRectF& exposed) const {
  const QRectF whole(0, 0, size.width, size.height);
  if (back) painter.fillRect(whole, toQt(*back));
  if (!bitmap.isNull()) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(whole, bitmap);
  }
  for (const Stroke& stroke : strokes) {
    // The margin also gives a straight line's flat box some area; QRectF::intersects is false for
    // a rectangle without width or height.
    if (toQt(stroke.extent().inset(-90, -90)).intersects(exposed)) paintStroke(painter, stroke);
  }
}

Picture Picture::load(const Folder& folder, TextView name) {
  const std::string bytes = folder.readBytes(name);
  Bytes buffer(bytes);
  QImageReader reader(&buffer, "bmp");
  reader.setAutoDetectImageFormat(false);
  // Asked for before the picture is decoded, so that one with too long a side is refused without
  // being read.
  const QSize pixels = reader.size();

  auto drawing = std::make_shared<Drawing>();
  if (isCutShort(bytes) || std::max(pixels.width(), pixels.height()) > kLongestSide ||
      !reader.read(&drawing->bitmap)) {
    throw FileError(FileError::Kind::Damaged, folder.label(name));
  }
  const int density = densityOf(drawing->bitmap);
  // A palette would be looked up for every pixel at every paint, which at 3840 x 2160 takes
  // several milliseconds for one picture.
  drawing->bitmap.convertTo(drawing->bitmap.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
  // At a density of 2, 640 pixels take up the twips of 320.
  drawing->size = {pixels.width() * kTwipsPerPixel / density,
                   pixels.height() * kTwipsPerPixel / density};
  Picture picture;
  picture.drawing_ = std::move(drawing);
  return picture;
}

void Picture::save(const Folder& folder, TextView name) const {
  const Size twips = size();
  // At least one pixel each way, because an empty picture would give a null image that can't be
  // painted or saved.
  QImage bitmap(std::max(twips.width / kTwipsPerPixel, 1),
                std::max(twips.height / kTwipsPerPixel, 1), QImage::Format_RGB32);
  // Rounded to 3780, which densityOf reads back as 1, so a saved picture keeps its scale when
  // loaded.
  bitmap.setDotsPerMeterX(qRound(kPixelsPerMetre));
  bitmap.setDotsPerMeterY(qRound(kPixelsPerMetre));
  bitmap.fill(Qt::white);
  if (drawing_) {
    // The painter lives only in this block and so has finished with the bitmap before it is saved.
    QPainter painter(&bitmap);
    painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    drawing_->paint(painter, QRectF(0, 0, twips.width, twips.height));
  }
  QBuffer buffer;
  if (!bitmap.save(&buffer, "bmp"))
    throw FileError(FileError::Kind::NotWritten, folder.label(name));
  folder.writeBytes(name, buffer.data().toStdString());
}

Size Picture::size() const {
  return drawing_ ? drawing_->size : Size{};
}

}  // namespace platform
