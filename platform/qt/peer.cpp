/*
 * Connects each control to the Qt widget that shows it. The control's setters change the look kept
 * in the peer, then restyle the widget and note the change with the window. In the other
 * direction, an event filter takes paint, mouse, key and input method events before the widget
 * does and turns them into calls of the control's handlers. A peer serves its control between
 * attach and detach; after that it swallows input and painting until Qt deletes the widget.
 */
#include "platform/qt/peer.h"

#include <QInputMethodEvent>
#include <utility>

#include "platform/qt/window.h"
#include "platform/ui/controls.h"
#include "platform/ui/desktop.h"

namespace platform {
namespace {

std::optional<Arrow> arrowOf(int key) {
  switch (key) {
    case Qt::Key_Left: return Arrow::Left;
    case Qt::Key_Up: return Arrow::Up;
    case Qt::Key_Right: return Arrow::Right;
    case Qt::Key_Down: return Arrow::Down;
    default: return std::nullopt;
  }
}

// Judged on the text, never on the key: on a French keyboard the digits need Shift.
QString typedBy(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QChar(kEnter);
    case Qt::Key_Escape: return QChar(kEscape);
    case Qt::Key_Backspace: return QChar(kBackspace);
    default: break;
  }
  // Shortcuts and keys without printable text, such as Tab, type nothing and are left to the
  // widget.
  const bool shortcut = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
  const QString text = event.text();
  return shortcut || text.isEmpty() || !text.front().isPrint() ? QString() : text;
}

}  // namespace

// No ink is always clear. Where the edge shows, the ink must also stay a margin away from it.
bool keepsClear(const std::optional<Rect>& ink, Rect box, bool edgeShows) {
  const int margin = edgeShows ? kInkMargin : 0;
  return !ink || box.inset(margin, margin).contains(*ink);
}

// The peer is a child of its widget, so deleting the widget deletes the peer.
Peer::Peer(Window& window, QWidget* widget, Look look)
    : QObject(widget), look(std::move(look)), window_(window), widget_(widget) {
  widget->setContextMenuPolicy(Qt::NoContextMenu);
  widget->setAcceptDrops(false);
  widget->installEventFilter(this);
}

Peer::Peer(Container& parent, QWidget* widget, Look look)
    : Peer(parent.peer().window_, widget, std::move(look)) {
  // Changing the parent hides a widget; attach sets its visibility afterwards.
  widget->setParent(parent.peer().interior());
}

void Peer::attach(Control& owner) {
  owner_ = &owner;
  // Passes a copy, as setText may assign to the very text it is given. The base version finds it
  // unchanged and returns, but an override hands it to its widget.
  setText(Text(look.text));
  refresh();
  widget_->setEnabled(look.enabled);
  widget_->setVisible(look.visible);
}

void Peer::detach() {
  owner_ = nullptr;
  widget_->hide();
  // Deletion waits for the event loop, since a handler may destroy the control while an event of
  // this widget is still being handled.
  widget_->deleteLater();
}

void Peer::refresh() {
  // Placed first, because a restyle may lay out its content by the widget's size.
  place();
  refreshLook();
}

void Peer::refreshLook() {
  restyle();
  // Tells Qt not to clear the background, which is right only if the peer paints every pixel.
  interior()->setAttribute(Qt::WA_OpaquePaintEvent, paintsItself() && opaque());
  widget_->update();
}

void Peer::place() {
  const auto pixels = [this](int twips) { return qRound(twips * zoom()); };
  const Rect at = look.at;
  // Rounds the edges, not the width, so that neighbours meet. At a zoom of 0.1, a box from 14 to
  // 28 runs from pixel 1 to 3, where the next one starts; its width rounded alone would be 1 and
  // leave a gap.
  widget_->setGeometry(pixels(at.left), pixels(at.top), pixels(at.right()) - pixels(at.left),
                       pixels(at.bottom()) - pixels(at.top));
}

void Peer::setText(TextView text) {
  if (look.text == text) return;
  look.text = text;
  widget_->update();
  if (owner_) window_.noteChange(Attention::Change::Content, this);
}

bool Peer::takesDoubleClicks() const {
  return owner_ && owner_->onDoubleClick;
}

bool Peer::live() const {
  // A disabled or hidden parent counts too, but a hidden form does not.
  return owner_ && widget_->isEnabled() && widget_->isVisibleTo(owner_->form().peer().widget());
}

double Peer::zoom() const {
  return window_.zoom();
}

Point Peer::twips(QPointF pixels) const {
  return {qRound(pixels.x() / zoom()), qRound(pixels.y() / zoom())};
}

void Peer::dispatch(Task task) {
  owner_->form().desktop().dispatch(owner_->form(), std::move(task), window_.input());
}

bool Peer::eventFilter(QObject* watched, QEvent* event) {
  // True means consumed: without an owner there are no handlers to call and nothing to paint.
  if (!owner_) return event->isInputEvent() || event->type() == QEvent::Paint;
  switch (event->type()) {
    case QEvent::Paint: {
      if (watched != interior() || !paintsItself()) return false;
      QPainter painter(interior());
      painter.setRenderHint(QPainter::Antialiasing);
      painter.scale(zoom(), zoom());
      paint(painter);
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      auto& mouseEvent = static_cast<QMouseEvent&>(*event);
      // Qt reports no button for a move, so moves are exempt from this test.
      const bool otherButton =
          event->type() != QEvent::MouseMove && mouseEvent.button() != Qt::LeftButton;
      // The order matters: mouse is reached only by a left-button event or a move, on a live
      // control, that is not stray.
      return otherButton || !live() || window_.isStray(mouseEvent, *this) || mouse(mouseEvent);
    }
    case QEvent::KeyPress: {
      auto& pressed = static_cast<QKeyEvent&>(*event);
      const int code = pressed.key();
      const bool presses = code == Qt::Key_Return || code == Qt::Key_Enter ||
                           code == Qt::Key_Escape || code == Qt::Key_Space;
      // Stands for as long as the key is handled, so that handlers run with the right cause.
      const Window::Answering answering(window_, presses ? Cause::Press : Cause::Typing);
      return !live() || key(pressed);
    }
    case QEvent::InputMethod: {
      if (owner_->form().keysHeld()) return true;
      const Window::Answering answering(window_, Cause::Typing);
      // This is how a letter typed with a dead key arrives.
      const QString committed = static_cast<QInputMethodEvent&>(*event).commitString();
      // Nothing committed means the letter is still being composed, which is the widget's
      // business.
      if (committed.isEmpty()) return false;
      QInputMethodEvent endOfComposition;
      // An empty event ends the composition in the widget. It is sent directly, so it does not
      // come back through this filter.
      watched->event(&endOfComposition);
      characters(committed);
      return true;
    }
    default: return false;
  }
}

bool Peer::clickable() const {
  return owner_->onClick || owner_->onDoubleClick;
}

void Peer::click(Point) {
  raise(owner_->onClick);
}

bool Peer::mouse(QMouseEvent& event) {
  if (event.type() == QEvent::MouseMove) return false;
  if (event.type() == QEvent::MouseButtonPress && takesFocus()) widget_->setFocus();
  if (!clickable()) return false;
  // A double click normally runs click, onDoubleClick and click again, as Qt sends its second
  // press as a double click and then a release.
  if (event.type() == QEvent::MouseButtonDblClick) raise(owner_->onDoubleClick);
  const Point at = twips(event.position());
  if (event.type() == QEvent::MouseButtonRelease && bounds().contains(at)) click(at);
  return true;
}

bool Peer::key(QKeyEvent& event) {
  if (const auto arrow = arrowOf(event.key())) return raise(owner_->onArrow, *arrow);
  const QString typed = typedBy(event);
  if (typed.isEmpty()) return false;
  const char16_t first = typed.front().unicode();
  // A key held a little too long must not run through the screens that follow.
  if (event.isAutoRepeat() && (first == kEnter || first == kEscape)) return true;
  // A single character reports whether it was taken, so the widget may still get it; several at
  // once always count as taken.
  if (typed.size() == 1) return character(first);
  characters(typed);
  return true;
}

void Peer::characters(const QString& typed) {
  for (const QChar each : typed) {
    // Checked before each character, because the handler of one may disable the control or open
    // another form, and the rest must not reach it.
    if (live() && window_.isOnTop(owner_->form())) character(each.unicode());
  }
}

// The control's own Enter or Escape handler goes first, then onKey, then the form's button; each
// is tried only if the one before did not take the character.
bool Peer::character(char16_t typed) {
  if (typed == kEnter && raise(owner_->onEnter)) return true;
  if (typed == kEscape && raise(owner_->onEscape)) return true;
  return raise(owner_->onKey, typed) || pressButtonFor(typed);
}

bool Peer::pressButtonFor(char16_t typed) {
  if (typed != kEnter && typed != kEscape) return false;
  const auto role = typed == kEnter ? Button::Role::Default : Button::Role::Cancel;
  // The controls are in order of creation, so the first live button with a fitting role wins.
  for (Control* control : owner_->form().controls()) {
    const auto* button = dynamic_cast<Button*>(control);
    if (button && button->peer().live() &&
        (button->role() == role || button->role() == Button::Role::DefaultAndCancel)) {
      return raise(button->onClick);
    }
  }
  return false;
}

void Peer::paintBack(QPainter& painter) const {
  // Fills 30 twips past every side, so that edges rounded to pixels are covered too.
  if (look.back) painter.fillRect(toQt(bounds().inset(-30, -30)), toQt(*look.back));
}

void Peer::paintBorder(QPainter& painter, const QColor& color) const {
  painter.save();
  // Drops the zoom, as the border is drawn in whole pixels along the widget's real edge.
  painter.resetTransform();
  drawFlatBorder(painter, widget_->rect(), color, window_.hairline());
  painter.restore();
}

void Peer::applyPalette() {
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Base, toQt(look.back.value_or(kWhite)));
  palette.setColor(QPalette::Text, toQt(look.fore));
  widget_->setPalette(palette);
}

Control::Control(Form& form, Kind kind, Peer* peer) : form_(form), kind_(kind), peer_(peer) {
  // A form is not listed among its own controls.
  if (kind != Kind::Form) form.controls_.push_back(this);
  peer->attach(*this);
}

Control::~Control() {
  // Off the list before detach, so that a search for a button cannot find a control without an
  // owner.
  if (kind_ != Kind::Form) std::erase(form_.controls_, this);
  peer_->detach();
}

Rect Control::at() const {
  return peer_->look.at;
}

void Control::place(Rect at) {
  // exchange stores the new place and returns the old one; if they are equal, nothing is laid out
  // or noted.
  if (std::exchange(peer_->look.at, at) == at) return;
  peer_->refresh();
  peer_->window().noteChange(Attention::Change::Place, peer_);
}

void Control::moveTo(Point topLeft) {
  place({topLeft.x, topLeft.y, at().width, at().height});
}

void Control::resize(Size size) {
  place({at().left, at().top, size.width, size.height});
}

void Control::raise() {
  // Lifts the widget above its siblings; unlike the peer's raise, it calls no handler.
  peer_->widget()->raise();
}

Text Control::text() const {
  return peer_->text();
}

void Control::setText(TextView text) {
  peer_->setText(text);
}

void Control::setSpokenName(TextView name) {
  peer_->widget()->setAccessibleName(toQt(name));
}

Font Control::font() const {
  return peer_->look.font;
}

// A handler often sets again what a control already shows; only a change is painted.
void Control::setFont(Font font) {
  if (std::exchange(peer_->look.font, font) != font) restyle();
}

void Control::setFore(Color color) {
  if (std::exchange(peer_->look.fore, color) != color) restyle();
}

void Control::setBack(Color color) {
  setColors(peer_->look.fore, color);
}

void Control::setColors(Color fore, Color back) {
  // Compared before either colour is stored, so that changing both restyles once.
  const bool same = peer_->look.fore == fore && peer_->look.back == back;
  peer_->look.fore = fore;
  peer_->look.back = back;
  if (!same) restyle();
}

void Control::setAlign(Align align) {
  if (std::exchange(peer_->look.align, align) != align) restyle();
}

void Control::restyle() {
  peer_->refreshLook();
  peer_->window().noteChange(Attention::Change::Look, peer_);
}

bool Control::visible() const {
  return peer_->look.visible;
}

void Control::setVisible(bool visible) {
  if (std::exchange(peer_->look.visible, visible) != visible) {
    using enum Attention::Change;
    const bool panel = kind_ == Kind::Frame || kind_ == Kind::Button;
    // Hiding is noted as Hidden for every kind; on showing, a frame or button is noted as Panel
    // and the others as Shown.
    peer_->window().noteChange(!visible ? Hidden : panel ? Panel : Shown, peer_);
  }
  peer_->widget()->setVisible(visible);
}

bool Control::enabled() const {
  return peer_->look.enabled;
}

void Control::setEnabled(bool enabled) {
  peer_->look.enabled = enabled;
  peer_->widget()->setEnabled(enabled);
}

void Control::setHourglass(bool shown) {
  shown ? peer_->widget()->setCursor(Qt::WaitCursor) : peer_->widget()->unsetCursor();
}

void Control::setFocus() {
  // Only records the wish with the form's peer, so of several calls the last one counts.
  peerOf<FormPeer>(form_).wantedFocus = peer_->widget();
}

}  // namespace platform
