#include "platform/qt/kept_drawings.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>
#include <bit>
#include <cstring>
#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/qt/typeset.h"

namespace platform {
namespace {

// The box of a letter's ink is measured in whole pixels of a larger size, and letters are smoothed.
constexpr int kLetterMargin = 2;
// What a few screens draw at 3840 x 2160.
constexpr qsizetype kBudget = qsizetype{32} << 20;

struct Key {
  QByteArray what;
  QTransform toDevice;
  QRgb ground;
  QImage::Format format;
  int hints;
  bool operator==(const Key&) const = default;
};

struct KeyHash {
  size_t operator()(const Key& key) const {
    size_t hash = qHash(key.what);
    const auto mix = [&hash](size_t value) { hash ^= value + 0x9E3779B97F4A7C15 + (hash << 6); };
    for (const double value :
         {key.toDevice.m11(), key.toDevice.m22(), key.toDevice.dx(), key.toDevice.dy()}) {
      mix(std::bit_cast<uint64_t>(value));
    }
    mix(size_t{key.ground} << 8 | static_cast<size_t>(key.format));
    return hash;
  }
};

struct Kept {
  QImage pixels;
  QRect box;  ///< Where they go.
};

// The most recent drawings, up to a budget of memory.
class Store {
 public:
  const Kept* find(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->second;
  }

  void add(const Key& key, Kept kept) {
    if (const auto found = index_.find(key); found != index_.end()) {
      bytes_ -= found->second->second.pixels.sizeInBytes();
      entries_.erase(found->second);
      index_.erase(found);
    }
    bytes_ += kept.pixels.sizeInBytes();
    entries_.emplace_front(key, std::move(kept));
    index_.emplace(key, entries_.begin());
    while (bytes_ > kBudget && entries_.size() > 1) {
      bytes_ -= entries_.back().second.pixels.sizeInBytes();
      index_.erase(entries_.back().first);
      entries_.pop_back();
    }
  }

 private:
  using Entry = std::pair<Key, Kept>;
  std::list<Entry> entries_;  ///< The most recent first.
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
  qsizetype bytes_ = 0;
};

Store& drawings() {
  static Store kept;
  return kept;
}

const QRgb* pixelsAt(const QImage& image, int x, int y) {
  return reinterpret_cast<const QRgb*>(image.constScanLine(y)) + x;
}

/// The opaque colour that the image has all over the area, if it has one.
std::optional<QRgb> plainColour(const QImage& image, const QRegion& area) {
  if (area.isEmpty()) return std::nullopt;
  const QRgb colour = *pixelsAt(image, area.begin()->left(), area.begin()->top());
  if (qAlpha(colour) != 255) return std::nullopt;
  // Rows are compared whole with a row of that colour, which goes many pixels at a time.
  const std::vector<QRgb> plain(area.boundingRect().width(), colour);
  for (const QRect& rect : area) {
    const size_t bytes = rect.width() * sizeof(QRgb);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      if (std::memcmp(pixelsAt(image, rect.left(), y), plain.data(), bytes) != 0) {
        return std::nullopt;
      }
    }
  }
  return colour;
}

/// Whether the drawing stayed off the edges of its picture, so that none of it was cut. It reached
/// no further than `reach`; where the box stops short of that, the widget's edge cut it.
bool keptWhole(const QImage& pixels, const QRect& box, const QRect& reach, QRgb ground) {
  QRegion edges(box);
  edges -= reach.adjusted(1, 1, -1, -1);
  return edges.isEmpty() || plainColour(pixels, edges.translated(-box.topLeft())) == ground;
}

}  // namespace

const QPaintDevice* screenOf(const QWidget& widget) {
  QBackingStore* const store = widget.window()->backingStore();
  QPaintDevice* const device = store ? store->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return nullptr;
  const QImage::Format format = static_cast<const QImage*>(device)->format();
  const bool read = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
  return read ? device : nullptr;
}

void drawKept(QPainter& painter, const KeptDrawing& drawing) {
  QPaintEngine* const engine = painter.paintEngine();
  QPaintDevice* const device = engine ? engine->paintDevice() : nullptr;
  const QPaintDevice* const target = painter.device();
  // A widget is also painted for a picture of it, which must be drawn afresh.
  const bool onScreen = device && target && target->devType() == QInternal::Widget &&
                        device == screenOf(*static_cast<const QWidget*>(target));
  if (!onScreen || painter.opacity() != 1 ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
    return drawing.draw(painter);
  }
  // Where the widget stands in the window is what the device adds to the painter's own transform.
  const QTransform toDevice = painter.deviceTransform();
  const QTransform toWidget = painter.combinedTransform();
  const QPointF shift = (toWidget.inverted() * toDevice).map(QPointF());
  const QPoint corner = shift.toPoint();
  const bool copies = toDevice.type() <= QTransform::TxScale &&
                      toWidget * QTransform::fromTranslate(corner.x(), corner.y()) == toDevice;
  const QRectF ink = copies ? drawing.ink() : QRectF();
  if (ink.isEmpty()) return drawing.draw(painter);

  const QImage& screen = *static_cast<const QImage*>(device);
  const int margin = drawing.margin;
  const QRect reach =
      toDevice.mapRect(ink).toAlignedRect().adjusted(-margin, -margin, margin, margin);
  const QRect box = drawing.cutAtWidget
                        ? reach & QRect(corner, static_cast<const QWidget*>(target)->size())
                        : reach;
  // What this paint may change of the box, and whether that is all of it.
  QRegion visible(box & screen.rect());
  if (const QRegion clip = engine->systemClip(); !clip.isEmpty()) visible &= clip;
  bool whole = !box.isEmpty() && visible == QRegion(box);
  if (painter.hasClipping()) {
    const QPainterPath clip = toDevice.map(painter.clipPath());
    visible &= clip.boundingRect().toAlignedRect();
    whole = whole && clip.contains(QRectF(box.adjusted(-1, -1, 1, 1)));
  }
  const std::optional<QRgb> ground = plainColour(screen, visible);
  if (!ground) return drawing.draw(painter);

  const Key key{drawing.what, toDevice, *ground, screen.format(),
                static_cast<int>(painter.renderHints())};
  if (const Kept* kept = drawings().find(key); kept && kept->box == box) {
    painter.save();
    painter.resetTransform();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(box.topLeft() - corner, kept->pixels);
    painter.restore();
    return;
  }
  drawing.draw(painter);
  if (!whole) return;
  QImage pixels = screen.copy(box);
  if (keptWhole(pixels, box, reach, *ground)) drawings().add(key, {std::move(pixels), box});
}

void drawKeptLine(QPainter& painter, const LineOfText& line) {
  const QTransform toPixels = line.toLine * painter.deviceTransform();
  const double squareOfSize =
      static_cast<double>(line.pixels) * line.pixels * std::abs(toPixels.determinant());
  const QPen& pen = painter.pen();
  // What the toolkit keeps, it draws at once.
  if (squareOfSize < kToolkitKeepsUpTo * kToolkitKeepsUpTo || pen.style() != Qt::SolidLine ||
      pen.brush().style() != Qt::SolidPattern) {
    return line.draw(painter);
  }
  QByteArray what;
  for (const char16_t letter : line.text) describe(what, letter);
  describe(what, line.text.size());
  const Font& font = line.font;
  for (const double value : {font.size, line.toLine.m11(), line.toLine.m12(), line.toLine.m21(),
                             line.toLine.m22(), line.toLine.dx(), line.toLine.dy()}) {
    describe(what, value);
  }
  describe(what, font.face);
  describe(what, font.bold);
  describe(what, font.italic);
  describe(what, font.cell.width);
  describe(what, font.cell.height);
  describe(what, pen.color().rgba());
  drawKept(painter, {std::move(what), line.ink, line.draw, kLetterMargin});
}

}  // namespace platform
