#include "platform/qt/kept_lines.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainterPath>
#include <QWidget>
#include <bit>
#include <cstring>
#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/qt/typeset.h"

namespace platform {
namespace {

// Antialiasing reaches out of an outline: the box kept is this much larger than the ink.
constexpr int kMargin = 2;
// The lines of a few screens at 3840 x 2160.
constexpr qsizetype kBudget = qsizetype{32} << 20;

struct Key {
  Text text;
  Font font;
  QTransform toPixels;
  QRgb pen, ground;
  QImage::Format format;
  int hints;
  bool operator==(const Key&) const = default;
};

struct KeyHash {
  size_t operator()(const Key& key) const {
    size_t hash = std::hash<Text>()(key.text);
    const auto mix = [&hash](size_t value) { hash ^= value + 0x9E3779B97F4A7C15 + (hash << 6); };
    for (const double value : {key.font.size, key.toPixels.m11(), key.toPixels.m22(),
                               key.toPixels.dx(), key.toPixels.dy()}) {
      mix(std::bit_cast<uint64_t>(value));
    }
    mix(static_cast<size_t>(key.font.face) << 2 | key.font.bold << 1 | key.font.italic);
    mix(size_t{key.pen} << 32 | key.ground);
    return hash;
  }
};

struct Kept {
  QImage pixels;
  QRect box;  ///< Where they go.
};

// The most recently drawn lines, up to a budget of memory.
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

Store& lines() {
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

/// Whether letters stayed off the edges of their picture, so that none were cut.
bool keptWhole(const QImage& pixels, QRgb ground) {
  const QRect all = pixels.rect();
  QRegion edges(all);
  edges -= all.adjusted(1, 1, -1, -1);
  return plainColour(pixels, edges) == ground;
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

void drawKeptLine(QPainter& painter, const LineOfText& line) {
  QPaintEngine* const engine = painter.paintEngine();
  QPaintDevice* const device = engine ? engine->paintDevice() : nullptr;
  const QPaintDevice* const target = painter.device();
  // A widget is also painted for a picture of it, which must be drawn afresh.
  const bool onScreen = device && target && target->devType() == QInternal::Widget &&
                        device == screenOf(*static_cast<const QWidget*>(target));
  const QTransform toPixels = line.toLine * painter.deviceTransform();
  const double squareOfSize =
      static_cast<double>(line.pixels) * line.pixels * std::abs(toPixels.determinant());
  const QPen& pen = painter.pen();
  // What is drawn in the toolkit's way is drawn; the rest is kept where its pixels can be read.
  const bool keeps = onScreen && toPixels.type() <= QTransform::TxScale &&
                     squareOfSize >= kToolkitKeepsUpTo * kToolkitKeepsUpTo &&
                     painter.opacity() == 1 &&
                     painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
                     pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern;
  if (!keeps) return line.draw(painter);
  const QImage& screen = *static_cast<const QImage*>(device);
  const QImage::Format format = screen.format();
  const QRectF ink = line.ink();
  if (ink.isEmpty()) return line.draw(painter);

  const QTransform toDevice = painter.deviceTransform();
  const QRect box =
      toDevice.mapRect(ink).toAlignedRect().adjusted(-kMargin, -kMargin, kMargin, kMargin);
  // What this paint may change of the box, and whether that is all of it.
  QRegion visible(box & screen.rect());
  if (const QRegion clip = engine->systemClip(); !clip.isEmpty()) visible &= clip;
  bool whole = visible == QRegion(box);
  if (painter.hasClipping()) {
    const QPainterPath clip = toDevice.map(painter.clipPath());
    visible &= clip.boundingRect().toAlignedRect();
    whole = whole && clip.contains(QRectF(box.adjusted(-1, -1, 1, 1)));
  }
  const std::optional<QRgb> ground = plainColour(screen, visible);
  if (!ground) return line.draw(painter);

  const Key key{Text(line.text),
                line.font,
                toPixels,
                pen.color().rgba(),
                *ground,
                format,
                static_cast<int>(painter.renderHints())};
  if (const Kept* kept = lines().find(key); kept && kept->box == box) {
    painter.save();
    painter.resetTransform();
    // What is left is where the widget stands in the window.
    const QTransform toWindow = painter.deviceTransform();
    const QPoint offset(qRound(toWindow.dx()), qRound(toWindow.dy()));
    const bool copies = toWindow.type() <= QTransform::TxTranslate &&
                        QPointF(offset) == QPointF(toWindow.dx(), toWindow.dy());
    if (copies) {
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.drawImage(box.topLeft() - offset, kept->pixels);
    }
    painter.restore();
    if (copies) return;
  }
  line.draw(painter);
  if (!whole) return;
  QImage pixels = screen.copy(box);
  if (keptWhole(pixels, *ground)) lines().add(key, {std::move(pixels), box});
}

}  // namespace platform
