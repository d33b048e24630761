#include "platform/qt/typeset.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "platform/qt/convert.h"
#include "platform/qt/kept_lines.h"

namespace platform {
namespace {

constexpr double kTwipsPerPoint = 20;
// Text is measured at this one size and scaled, which gives every fractional size exactly.
constexpr int kReferencePixels = 60;
// The proportions of Liberation Mono, in ems.
constexpr double kMonoAdvance = 0.6, kMonoHeight = 1.133;
constexpr double kLineSpacing = 1.18;

constexpr std::pair<TextView, Face> kFaces[] = {
    {u"MS Sans Serif", Face::Sans}, {u"Arial", Face::Sans},       {u"Times New Roman", Face::Serif},
    {u"MS Serif", Face::Serif},     {u"Courier New", Face::Mono},
};

// The cells that screens count on, by size in points.
constexpr std::pair<double, Size> kCells[] = {
    {8.25, {105, 210}}, {9, {106, 225}},     {9.75, {120, 240}},
    {10, {120, 240}},   {14.25, {166, 330}}, {24, {288, 540}},
};

double em(const Font& font) {
  return font.size * kTwipsPerPoint;
}

QFont fontOfPixels(const Font& font, int pixels) {
  constexpr const char* kFamilies[] = {"Liberation Sans", "Liberation Serif", "Liberation Mono"};
  QFont result(QString::fromLatin1(kFamilies[static_cast<int>(font.face)]));
  result.setPixelSize(std::max(pixels, 1));
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setHintingPreference(QFont::PreferNoHinting);
  result.setStyleStrategy(QFont::NoSubpixelAntialias);
  return result;
}

// Measures lines in one font, in twips.
class Ruler {
 public:
  explicit Ruler(const Font& font)
      : font_(font),
        metrics_(fontOfPixels(font, kReferencePixels)),
        scale_(em(font) / kReferencePixels) {}

  double width(TextView text) const {
    if (font_.face == Face::Mono) return static_cast<double>(length(text)) * cellOf(font_).width;
    return metrics_.horizontalAdvance(toQt(text)) * scale_;
  }

 private:
  Font font_;
  QFontMetricsF metrics_;
  double scale_;
};

double exactWidth(TextView text, const Font& font) {
  return Ruler(font).width(text);
}

TextView withoutFinalBlanks(TextView text) {
  return text.substr(0, text.find_last_not_of(u' ') + 1);
}

// French sets a blank before these marks and after «, and never breaks a line there.
bool mayBreakBefore(TextView line, size_t place) {
  if (line[place - 1] != u' ' || TextView(u" ?!:;»").find(line[place]) != TextView::npos) {
    return false;
  }
  const TextView before = withoutFinalBlanks(line.substr(0, place));
  return !before.empty() && !before.ends_with(u'«');
}

// The length of the longest run of words that fits, or of the first word if even that does not.
// A longer run is never narrower, so the search gallops over the places where a line may break,
// then halves: each measure is of a little more than one line, never of the whole paragraph.
size_t lineLength(TextView line, const Ruler& ruler, int width) {
  const auto fits = [&](size_t count) {
    return ruler.width(withoutFinalBlanks(line.substr(0, count))) <= width;
  };
  std::vector<size_t> breaks;
  for (size_t place = 1; place < line.size(); ++place) {
    if (mayBreakBefore(line, place)) breaks.push_back(place);
  }
  breaks.push_back(line.size());
  // breaks[fitting] fits, and breaks[failing] does not.
  std::ptrdiff_t fitting = -1, failing = std::ssize(breaks);
  for (std::ptrdiff_t step = 1; fitting + step < failing; step *= 2) {
    if (!fits(breaks[fitting + step])) {
      failing = fitting + step;
      break;
    }
    fitting += step;
  }
  while (failing - fitting > 1) {
    const std::ptrdiff_t middle = fitting + (failing - fitting) / 2;
    (fits(breaks[middle]) ? fitting : failing) = middle;
  }
  return fitting >= 0 ? breaks[fitting] : breaks.front();
}

std::vector<Text> wrappedBy(TextView text, const Ruler& ruler, int width) {
  std::vector<Text> lines;
  for (const Text& paragraph : splitLines(text)) {
    TextView rest = paragraph;
    do {
      const size_t count = lineLength(rest, ruler, width);
      lines.emplace_back(withoutFinalBlanks(rest.substr(0, count)));
      rest.remove_prefix(count);
    } while (!rest.empty());
  }
  return lines;
}

}  // namespace

Face faceNamed(TextView name) {
  for (const auto& [known, face] : kFaces) {
    if (lower(known) == lower(name)) return face;
  }
  return Face::Sans;
}

Size cellOf(const Font& font) {
  if (font.cell.width > 0) return font.cell;
  for (const auto& [size, cell] : kCells) {
    if (size == font.size) return cell;
  }
  return {qRound(em(font) * kMonoAdvance), qRound(em(font) * kMonoHeight)};
}

int lineHeight(const Font& font) {
  return font.face == Face::Mono ? cellOf(font).height : qRound(em(font) * kLineSpacing);
}

int textWidth(TextView text, const Font& font) {
  return static_cast<int>(std::ceil(Ruler(font).width(text)));
}

int textHeight(TextView text, const Font& font, int width) {
  return static_cast<int>(wrapped(text, font, width).size()) * lineHeight(font);
}

std::vector<Text> wrapped(TextView text, const Font& font, int width) {
  return wrappedBy(text, Ruler(font), width);
}

namespace {

// A line is drawn with the font at its reference size, in a painter scaled to twips.
struct LineSetting {
  explicit LineSetting(const Font& font)
      : scale(em(font) / kReferencePixels),
        reference(fontOfPixels(font, kReferencePixels)),
        metrics(reference),
        baseline((lineHeight(font) / scale + metrics.ascent() - metrics.descent()) / 2),
        pitch(font.face == Face::Mono ? cellOf(font).width / scale : 0),
        inset(std::max(pitch - metrics.horizontalAdvance(u'M'), 0.0) / 2) {}

  /// Where the character of that rank stands.
  double x(int rank) const { return rank * pitch + inset; }

  double scale;
  QFont reference;
  QFontMetricsF metrics;
  double baseline;
  double pitch;  ///< Fixed-pitch text is set character by character, each in its cell.
  double inset;  ///< A character stands in the middle of a cell wider than itself.
};

// The toolkit rounds the box of a glyph to whole pixels, so ink is measured ten times finer than
// text is drawn.
constexpr int kInkPixels = 10 * kReferencePixels;

struct InkGauge {
  explicit InkGauge(const Font& font)
      : twips(em(font) / kInkPixels), metrics(fontOfPixels(font, kInkPixels)) {}

  /// The ink of letters whose pen starts at the origin on the base line, in twips.
  QRectF of(const QString& letters) const {
    const QRectF ink = metrics.tightBoundingRect(letters);
    return {ink.left() * twips, ink.top() * twips, ink.width() * twips, ink.height() * twips};
  }

  double twips;
  QFontMetricsF metrics;
};

// In twips, and empty if the line is blank.
QRectF lineInk(QPointF topLeft, TextView line, const Font& font) {
  // The toolkit counts a blank as ink on the base line, at its place.
  const size_t first = line.find_first_not_of(u' ');
  if (first == TextView::npos) return {};
  const TextView letters = line.substr(first, line.find_last_not_of(u' ') + 1 - first);
  const LineSetting setting(font);
  const InkGauge gauge(font);
  const QPointF pen = topLeft + QPointF(0, setting.baseline * setting.scale);
  QRectF ink;
  if (setting.pitch > 0) {
    for (int i = 0; i < length(letters); ++i) {
      if (letters[i] == u' ') continue;
      const double x = setting.x(static_cast<int>(first) + i) * setting.scale;
      ink |= gauge.of(QString(QChar(letters[i]))).translated(pen + QPointF(x, 0));
    }
  } else {
    const double x = exactWidth(line.substr(0, first), font);
    ink = gauge.of(toQt(letters)).translated(pen + QPointF(x, 0));
  }
  return ink;
}

// How far, in twips, the ink at either end of a line reaches out of its advance: less than
// nothing where it stops short, and far less at a blank, which has none.
std::pair<double, double> overhangs(TextView line, const InkGauge& gauge) {
  constexpr double kNoInk = -1e9;
  if (line.empty()) return {kNoInk, kNoInk};
  const auto reach = [&](char16_t end, double bearing) {
    return end == u' ' ? kNoInk : -bearing * gauge.twips;
  };
  return {reach(line.front(), gauge.metrics.leftBearing(line.front())),
          reach(line.back(), gauge.metrics.rightBearing(line.back()))};
}

std::optional<Rect> covering(const QRectF& ink) {
  if (ink.isEmpty()) return std::nullopt;
  const Point from{qRound(ink.left()), qRound(ink.top())};
  return Rect::between(from, {qRound(ink.right()), qRound(ink.bottom())});
}

}  // namespace

void drawTextLine(QPainter& painter, QPointF topLeft, TextView line, const Font& font) {
  const LineSetting setting(font);
  std::optional<QRectF> ink;
  const auto inkOnce = [&] {
    if (!ink) ink = lineInk(topLeft, line, font);
    return *ink;
  };
  const auto draw = [&](QPainter& on) {
    const auto letters = [&] {
      on.save();
      on.translate(topLeft);
      on.scale(setting.scale, setting.scale);
      on.setFont(setting.reference);
      if (setting.pitch > 0) {
        for (int i = 0; i < length(line); ++i) {
          if (line[i] != u' ') {
            on.drawText(QPointF(setting.x(i), setting.baseline), QString(QChar(line[i])));
          }
        }
      } else {
        on.drawText(QPointF(0, setting.baseline), toQt(line));
      }
      on.restore();
    };
    // Each letter of fixed-pitch text is drawn on its own already.
    if (setting.pitch > 0) return letters();
    drawInColumns(on, inkOnce, em(font), letters);
  };
  drawKeptLine(painter,
               {.text = line,
                .font = font,
                .pixels = kReferencePixels,
                .toLine = QTransform(setting.scale, 0, 0, setting.scale, topLeft.x(), topLeft.y()),
                .ink = inkOnce,
                .draw = draw});
}

std::vector<QRect> columnsAcross(const QRect& area, double letterPixels, qreal pixelRatio) {
  // The toolkit's rasteriser does best on a piece of a line about two letters wide.
  constexpr double kLettersAcross = 2;
  const int width = static_cast<int>(std::ceil(kLettersAcross * letterPixels / pixelRatio));
  // A column's edge must fall between two pixels of the device.
  const bool wholePixels = pixelRatio == std::round(pixelRatio);
  if (letterPixels <= kToolkitKeepsUpTo || !wholePixels || area.width() <= width)
    return {kEverywhere};
  std::vector<QRect> columns;
  for (int left = area.left(); left <= area.right(); left += width) {
    columns.emplace_back(left, kEverywhere.top(), width, kEverywhere.height());
  }
  // Whatever reaches out of the area still falls in one column.
  columns.front().setLeft(kEverywhere.left());
  columns.back().setRight(kEverywhere.right());
  return columns;
}

void drawInColumns(QPainter& painter, const std::function<QRectF()>& ink, double letterSize,
                   const std::function<void()>& draw) {
  const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1;
  const QTransform toWidget = painter.combinedTransform();
  const double letterPixels = letterSize * std::sqrt(std::abs(toWidget.determinant())) * ratio;
  // The ink is measured only where letters may be split.
  const std::vector<QRect> columns =
      letterPixels <= kToolkitKeepsUpTo
          ? std::vector<QRect>{kEverywhere}
          : columnsAcross(toWidget.mapRect(ink()).toAlignedRect(), letterPixels, ratio);
  if (columns.size() == 1) return draw();
  for (const QRect& column : columns) {
    painter.save();
    painter.resetTransform();
    painter.setClipRect(column, Qt::IntersectClip);
    painter.setWorldTransform(toWidget);
    draw();
    painter.restore();
  }
}

std::optional<Rect> inkOfLine(QPointF topLeft, TextView line, const Font& font) {
  return covering(lineInk(topLeft, line, font));
}

QFont widgetFont(const Font& font, double zoom) {
  QFont result = fontOfPixels(font, qRound(em(font) * zoom));
  if (font.face == Face::Mono) {
    const double advance = QFontMetricsF(result).horizontalAdvance(QChar(u'M'));
    result.setLetterSpacing(QFont::AbsoluteSpacing, cellOf(font).width * zoom - advance);
  }
  return result;
}

Paragraph::Paragraph(TextView text, const Font& font, Size box, Wrap wrap)
    : font_(font), box_(box), fits_(layOut(text, wrap)) {
  if (font.face == Face::Mono) return;
  for (int percent = 95; !fits_ && percent >= qRound(kSmallestShrink * 100); percent -= 5) {
    font_.size = font.size * percent / 100;
    fits_ = layOut(text, wrap);
  }
}

bool Paragraph::layOut(TextView text, Wrap wrap) {
  const Ruler ruler(font_);
  lines_ = wrap == Wrap::Words ? wrappedBy(text, ruler, box_.width)
                               : std::vector{Text(withoutFinalBlanks(text))};
  while (!lines_.empty() && lines_.back().empty()) lines_.pop_back();
  widths_.clear();
  for (const Text& line : lines_) widths_.push_back(ruler.width(line));
  if (lines_.empty()) return true;
  // The last line needs no room for the space under it.
  const double height = static_cast<double>(lines_.size()) * lineHeight(font_) - em(font_) / 10;
  return height <= box_.height &&
         std::ranges::all_of(widths_, [&](double width) { return width <= box_.width; });
}

std::vector<QPointF> Paragraph::corners(Point topLeft, Align align) const {
  const int pitch = lineHeight(font_);
  double y = topLeft.y;
  if (align == Align::Middle || align == Align::MiddleLeft) {
    y += (box_.height - static_cast<double>(lines_.size()) * pitch) / 2;
  }
  const bool centred = align == Align::Centre || align == Align::Middle;
  const double share = centred ? 0.5 : align == Align::Right ? 1 : 0;
  const InkGauge gauge(font_);
  std::vector<QPointF> corners;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Text& line = lines_[i];
    const double width = widths_[i];
    double x = topLeft.x + (share > 0 ? (box_.width - width) * share : 0);
    if (font_.face != Face::Mono) {
      // A letter that reaches out of its advance, as j does, is kept in the box if there is room.
      // Where there is none, the start of the line wins.
      const auto [before, after] = overhangs(line, gauge);
      x = std::max(std::min(x, topLeft.x + box_.width - width - after), topLeft.x + before);
    }
    corners.emplace_back(x, y);
    y += pitch;
  }
  return corners;
}

void Paragraph::draw(QPainter& painter, Point topLeft, Align align, const QColor& color) const {
  painter.setPen(color);
  const std::vector<QPointF> at = corners(topLeft, align);
  for (size_t i = 0; i < lines_.size(); ++i) drawTextLine(painter, at[i], lines_[i], font_);
}

std::optional<Rect> Paragraph::ink(Point topLeft, Align align) const {
  QRectF all;
  const std::vector<QPointF> at = corners(topLeft, align);
  for (size_t i = 0; i < lines_.size(); ++i) all |= lineInk(at[i], lines_[i], font_);
  return covering(all);
}

}  // namespace platform
