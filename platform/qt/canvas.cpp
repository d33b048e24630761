/*
 * Records what a program draws as a list of strokes and replays them whenever the widget is
 * painted. The drawing methods of Canvas work out a figure and its box and pass them to
 * CanvasPeer::add, which settles the colour, stores the stroke and asks for a repaint of the area
 * it covers. Painting then goes from the background through the strokes to the border, and image
 * copies the same list into a Picture.
 */
#include "platform/qt/canvas_peer.h"
#include "platform/qt/window.h"

namespace platform {
namespace {

using Figure = Stroke::Kind;

Rect around(Point centre, int radius) {
  return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
}

// Gives a box of negative width or height the same area with positive ones: left 100 and width -30
// become left 70 and width 30.
Rect upright(Rect box) {
  return Rect::between({box.left, box.top}, {box.right(), box.bottom()});
}

CanvasPeer& surface(const Canvas& canvas) {
  return peerOf<CanvasPeer>(canvas);
}

}  // namespace

void CanvasPeer::add(Stroke::Figure figure, std::optional<Color> color) {
  // A stroke without a colour takes the current one for good; a later change of look.fore does not
  // recolour it.
  Stroke stroke{std::move(figure), color.value_or(look.fore)};
  // The extent has to be taken before the stroke is moved away. A negative inset widens it, here
  // by 90 twips or 6 pixels on each side.
  const QRectF changed = toQt(stroke.extent().inset(-90, -90));
  drawing.add(std::move(stroke));
  interior()->update(QTransform::fromScale(zoom(), zoom()).mapRect(changed).toAlignedRect());
  window_.noteChange(Attention::Change::Content, this);
}

bool CanvasPeer::takesFocus() const {
  return owner()->kind() != Control::Kind::Form &&
         (owner()->onKey || owner()->onArrow || owner()->onEnter);
}

std::vector<Inscription> CanvasPeer::inscriptions() const {
  std::vector<Inscription> printed;
  for (const auto& [figure, color] : drawing.strokes) {
    if (figure.kind != Figure::Print) continue;
    // Most of a line's height is the space above and under its letters.
    const bool fits = bounds().contains(figure.box.inset(15, figure.box.height / 5));
    const std::optional<Rect> ink = inkOfLine(toQt(figure.box).topLeft(), figure.text, figure.font);
    // A form is the whole screen, whose edge is no border: letters may reach it, not cross it.
    const bool edgeShows = owner()->kind() != Control::Kind::Form &&
                           (look.back.has_value() || look.border.value_or(false));
    printed.push_back(
        {figure.text, figure.box, color, fits, ink, keepsClear(ink, bounds(), edgeShows)});
  }
  return printed;
}

bool CanvasPeer::eventFilter(QObject* watched, QEvent* event) {
  // paint is given only a painter, so the rectangle to refresh is noted here as the event passes,
  // and mapped back there to the units of the drawing.
  if (event->type() == QEvent::Paint) exposed_ = static_cast<QPaintEvent*>(event)->rect();
  return Peer::eventFilter(watched, event);
}

void CanvasPeer::restyle() {
  widget()->setAttribute(Qt::WA_InputMethodEnabled);
}

void CanvasPeer::paint(QPainter& painter) {
  paintBack(painter);
  drawing.paint(painter, painter.transform().inverted().mapRect(QRectF(exposed_)));
  if (look.border.value_or(false)) paintBorder(painter, kOutline);
}

bool CanvasPeer::mouse(QMouseEvent& event) {
  // Places are always those of the interior, which a menu bar pushes down.
  const QPointF at = interior()->mapFromGlobal(event.globalPosition());
  QMouseEvent inside(event.type(), at, event.globalPosition(), event.button(), event.buttons(),
                     event.modifiers());
  return Peer::mouse(inside);
}

bool CanvasPeer::clickable() const {
  return Peer::clickable() || canvas().onClickAt;
}

void CanvasPeer::click(Point at) {
  // The handler that wants the place has priority; the ordinary click follows only if raise
  // returns false.
  if (!raise(canvas().onClickAt, at)) Peer::click(at);
}

void Canvas::clear() {
  surface(*this).drawing.strokes.clear();
  surface(*this).interior()->update();
  peer().window().noteChange(Attention::Change::Content, &peer());
}

void Canvas::setPenWidth(int width) {
  surface(*this).pen = width * kTwipsPerPixel;
}

void Canvas::print(Point at, TextView text, std::optional<Color> color) {
  for (const Text& line : splitLines(text)) {
    // Trailing blanks are neither drawn nor measured. For a line of blanks npos + 1 wraps to 0, so
    // nothing is added, yet the place still moves down one line.
    const Text inked = line.substr(0, line.find_last_not_of(u' ') + 1);
    const Rect box{at.x, at.y, textWidth(inked, font()), lineHeight(font())};
    if (!inked.empty()) {
      surface(*this).add({.kind = Figure::Print, .box = box, .text = inked, .font = font()}, color);
    }
    at.y += box.height;
  }
}

void Canvas::drawLine(Point from, Point to, std::optional<Color> color) {
  // The box loses the direction of the line, so both ends are kept as well.
  surface(*this).add({Figure::Line, Rect::between(from, to), surface(*this).pen, {from, to}},
                     color);
}

void Canvas::drawBox(Rect box, std::optional<Color> color) {
  surface(*this).add({Figure::Box, upright(box), surface(*this).pen}, color);
}

void Canvas::fillBox(Rect box, std::optional<Color> color) {
  surface(*this).add({Figure::FilledBox, upright(box)}, color);
}

void Canvas::fillCircle(Point centre, int radius, std::optional<Color> color) {
  surface(*this).add({Figure::FilledCircle, around(centre, radius)}, color);
}

void Canvas::fillPolygon(std::vector<Point> corners, std::optional<Color> color) {
  // minmax needs at least one element.
  if (corners.empty()) return;
  const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
  const Rect box = Rect::between({left.x, top.y}, {right.x, bottom.y});
  surface(*this).add({Figure::Polygon, box, 0, std::move(corners)}, color);
}

void Canvas::paint(const Picture& picture, Rect to, std::optional<Rect> from) {
  const Rect source = from.value_or(Rect{0, 0, picture.size().width, picture.size().height});
  if (picture.empty() || source.width <= 0 || source.height <= 0 || to.width <= 0 || to.height <= 0)
    return;
  surface(*this).add(
      {.kind = Figure::Picture, .box = to, .picture = picture.drawing_, .source = source}, {});
}

void Canvas::setPicture(const Picture& picture) {
  // Without this the picture would be laid over the earlier strokes.
  clear();
  paint(picture, {0, 0, picture.size().width, picture.size().height});
}

Picture Canvas::image() const {
  // A copy, so that drawing on the canvas afterwards leaves the picture as it was.
  auto copy = std::make_shared<Drawing>(surface(*this).drawing);
  copy->size = {at().width, at().height};
  copy->back = peer().look.back;
  Picture picture;
  picture.drawing_ = std::move(copy);
  return picture;
}

PictureBox::PictureBox(Container& parent, const Look& look)
    : Canvas(parent.form(), Kind::PictureBox, new CanvasPeer(parent, new Surface, look)) {}

}  // namespace platform
