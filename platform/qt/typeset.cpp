#include "platform/qt/typeset.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "platform/qt/convert.h"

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

void drawTextLine(QPainter& painter, QPointF topLeft, TextView line, const Font& font) {
  const double scale = em(font) / kReferencePixels;
  const QFont reference = fontOfPixels(font, kReferencePixels);
  const QFontMetricsF metrics(reference);
  const double baseline = (lineHeight(font) / scale + metrics.ascent() - metrics.descent()) / 2;

  painter.save();
  painter.translate(topLeft);
  painter.scale(scale, scale);
  painter.setFont(reference);
  if (font.face == Face::Mono) {
    const double pitch = cellOf(font).width / scale;
    for (int i = 0; i < length(line); ++i) {
      if (line[i] != u' ') painter.drawText(QPointF(i * pitch, baseline), QString(QChar(line[i])));
    }
  } else {
    painter.drawText(QPointF(0, baseline), toQt(line));
  }
  painter.restore();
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

void Paragraph::draw(QPainter& painter, Point topLeft, Align align, const QColor& color) const {
  const int pitch = lineHeight(font_);
  double y = topLeft.y;
  if (align == Align::Middle || align == Align::MiddleLeft) {
    y += (box_.height - static_cast<double>(lines_.size()) * pitch) / 2;
  }
  const bool centred = align == Align::Centre || align == Align::Middle;
  const double share = centred ? 0.5 : align == Align::Right ? 1 : 0;
  painter.setPen(color);
  for (size_t i = 0; i < lines_.size(); ++i) {
    const double slack = box_.width - widths_[i];
    drawTextLine(painter, {topLeft.x + slack * share, y}, lines_[i], font_);
    y += pitch;
  }
}

}  // namespace platform
