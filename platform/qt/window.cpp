#include "platform/qt/window.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <algorithm>

#include "platform/ui/controls.h"
#include "platform/ui/desktop.h"
#include "platform/ui/menu.h"

namespace platform {
namespace {

constexpr int kCaptionHeight = 300;
/// Alt+F4 held down, or a window manager that asks again, is one request.
constexpr Duration kRepeatedLeave(1000);
const QColor kCaptionBack(0x1B, 0x22, 0x33);

Look lookOf(const FormLook& look, Size screen) {
  return {.at = {0, 0, screen.width, screen.height},
          .text = look.caption,
          .font = look.font,
          .fore = look.fore,
          .back = look.back,
          .visible = false};
}

}  // namespace

FormPeer::FormPeer(Window& window, Size screen, const FormLook& look)
    : CanvasPeer(window, new Surface(&window.stage()), lookOf(look, screen)),
      interior_(new QWidget(widget())) {
  interior_->installEventFilter(this);
}

void FormPeer::place() {
  const int bar = menuBar_ ? qRound(kMenuBarHeight * zoom()) : 0;
  const QRect whole = window_.stage().rect();
  widget()->setGeometry(whole);
  interior_->setGeometry(whole.adjusted(0, bar, 0, 0));
  if (!menuBar_) return;
  const QFont font = widgetFont(sans(9.75), zoom());
  menuBar_->setFont(font);
  // A bar that is too short would hide its last entries.
  for (double size = 9.5; size >= 7 && menuBar_->sizeHint().width() > whole.width(); size -= 0.25) {
    menuBar_->setFont(widgetFont(sans(size), zoom()));
  }
  menuBar_->setGeometry(0, 0, whole.width(), bar);
  for (QMenu* menu : menuBar_->findChildren<QMenu*>()) menu->setFont(font);
}

QMenuBar& FormPeer::menuBar() {
  if (!menuBar_) {
    menuBar_ = new QMenuBar(widget());
    menuBar_->setNativeMenuBar(false);
    menuBar_->show();
    look.at.height -= kMenuBarHeight;
    place();
  }
  return *menuBar_;
}

void FormPeer::paint(QPainter& painter) {
  // A dialog does not dim the form under it, which the pupil may be asked to read.
  if (!owner()->form().isDialog()) CanvasPeer::paint(painter);
}

Form::Form(Desktop& desktop, const FormLook& look)
    : Canvas(*this, Kind::Form,
             new FormPeer(desktop.window(), desktop.machine().screenSize(), look)),
      desktop_(desktop),
      closeBox_(look.closeBox) {}

Form::~Form() = default;

Task Form::leave() {
  const auto live = [](const Button* button) { return button && button->peer().live(); };
  Button* way = live(wayOut_) ? wayOut_ : nullptr;
  for (Control* control : controls_) {
    auto* button = dynamic_cast<Button*>(control);
    if (way || !live(button)) continue;
    if (button->role() == Button::Role::Cancel || button->role() == Button::Role::DefaultAndCancel)
      way = button;
  }
  if (!way || !way->onClick) co_return;
  co_await way->onClick();
}

Window::Window(Desktop& desktop) : desktop_(desktop) {
  QPalette onBar;
  onBar.setColor(QPalette::WindowText, Qt::white);
  onBar.setColor(QPalette::ButtonText, Qt::white);
  onBar.setColor(QPalette::Button, QColor(0xB0, 0x30, 0x30));
  caption_.setPalette(onBar);
  caption_.setTextFormat(Qt::PlainText);
  caption_.setAlignment(Qt::AlignCenter);
  closeBox_.setPalette(onBar);
  closeBox_.setText(toQt(u"×"));
  closeBox_.setAccessibleName("Fermer");
  closeBox_.setFocusPolicy(Qt::NoFocus);
  closeBox_.installEventFilter(this);
  connect(&closeBox_, &QPushButton::clicked, this, [this] { desktop_.requestClose(); });

  alarm_.setSingleShot(true);
  alarm_.setTimerType(Qt::PreciseTimer);
  connect(&alarm_, &QTimer::timeout, this, [this] { desktop_.settle(); });

  qApp->installEventFilter(&keyboard_);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without a window manager, nobody else would give the window its size.
  setGeometry(screen()->geometry());
  fitToSize();
}

// All forms share the close box: a double click on it must not close two of them.
bool Window::eventFilter(QObject*, QEvent* event) {
  return event->type() == QEvent::MouseButtonDblClick;
}

void Window::resizeEvent(QResizeEvent*) {
  fitToSize();
}

void Window::fitToSize() {
  const Size screen = desktop_.machine().screenSize();
  zoom_ = std::min(1.0 * width() / screen.width, 1.0 * height() / (screen.height + kCaptionHeight));
  const int bar = qRound(kCaptionHeight * zoom_);
  const QSize stage(qRound(screen.width * zoom_), qRound(screen.height * zoom_));
  stage_.setGeometry(
      QRect({(width() - stage.width()) / 2, (height() + bar - stage.height()) / 2}, stage));
  caption_.setFont(widgetFont(sansBold(9), zoom_));
  caption_.setGeometry(2 * bar, 0, width() - 4 * bar, bar);
  closeBox_.setFont(widgetFont(sansBold(12), zoom_));
  closeBox_.setGeometry(width() - 3 * bar / 2, 0, 3 * bar / 2, bar);
  for (const Form* form : stack_) {
    form->peer().refresh();
    for (const Control* control : form->controls()) control->peer().refresh();
  }
}

void Window::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), margin_);
  painter.fillRect(0, 0, width(), caption_.height(), kCaptionBack);
}

// The desktop's close, from a window manager's Alt+F4, its close button or a task bar, is the
// form's own way out. Only the end of the session, or a signal, ends the program with work under
// way, and then the window is closed once the program has ended.
void Window::closeEvent(QCloseEvent* event) {
  event->setAccepted(desktop_.ended());
  if (!desktop_.ended()) leave(desktop_.machine().now());
}

// Keys reach the window itself before they reach the focused widget, and so does the pointer.
bool Window::Keyboard::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWindowType()) return false;
  if (event->type() == QEvent::MouseMove) {
    window_.noteMove(static_cast<QMouseEvent&>(*event).globalPosition().toPoint());
    return false;
  }
  // Qt gives the focus to what a press lands on before that widget's filters see the press.
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    window_.focusBeforePress_ = QApplication::focusWidget();
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<QKeyEvent&>(*event);
  // Without a window manager, Alt+F4 arrives as a key.
  if (key.key() == Qt::Key_F4 && key.modifiers() & Qt::AltModifier) {
    if (!key.isAutoRepeat()) window_.leave(window_.desktop_.machine().whenInput(key.timestamp()));
    return true;
  }
  const Form* const top = window_.desktop_.top();
  return (top && top->keysHeld()) || window_.isTypedAhead(key);
}

// Children press Enter twice. When the first press brought up something new, the second would
// act on what the child has not seen yet. Keys are timed by when they were pressed: a program
// that was busy finds them waiting, pressed before the screen they would act on.
bool Window::isTypedAhead(const QKeyEvent& key) {
  if (key.isAutoRepeat()) return false;
  const bool presses = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
                       key.key() == Qt::Key_Escape || key.key() == Qt::Key_Space;
  const bool modifier = key.key() == Qt::Key_Alt || key.key() == Qt::Key_AltGr ||
                        key.key() == Qt::Key_Shift || key.key() == Qt::Key_Control ||
                        key.key() == Qt::Key_Meta;
  if (!modifier) lastLeave_.reset();
  return attention_.isTypedAhead(presses, desktop_.machine().whenInput(key.timestamp()));
}

// A request that a held key repeats, or that comes again while its question shows, does nothing
// more: it is one request until another key or a click comes. It is no reflex, and is never taken
// as typed ahead.
void Window::leave(Duration requestedAt) {
  const bool repeated = lastLeave_ && requestedAt < *lastLeave_ + kRepeatedLeave;
  lastLeave_ = requestedAt;
  if (!repeated) desktop_.requestLeave();
}

Duration Window::typingAheadFor() const {
  return attention_.typingAheadFor(desktop_.machine().now());
}

void Window::noteChange(Attention::Change change, const Peer* peer) {
  if (peer) ++peer->changes;
  const auto cause = desktop_.running() ? std::optional(desktop_.cause()) : std::nullopt;
  if (Attention::isNew(change, cause, desktop_.answering())) attention_.note(change);
}

void Window::present(std::vector<Form*> stack) {
  Form* const covered = stack_.empty() ? nullptr : stack_.back();
  stack_ = std::move(stack);
  Form* const top = desktop_.top();
  if (covered && covered != top) {
    auto& peer = peerOf<FormPeer>(*covered);
    if (!peer.wantedFocus) peer.wantedFocus = focusWidget();
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    covered->peer().widget()->setAttribute(Qt::WA_UnderMouse, false);
  }

  const Form* const screen = desktop_.screen();
  bool inView = screen == nullptr;
  for (const Form* form : stack_) {
    inView = inView || form == screen;
    const auto& peer = peerOf<FormPeer>(*form);
    peer.widget()->setVisible(inView);
    // What lies under a form need not be painted, but a dialog leaves it in view.
    peer.interior()->setAttribute(Qt::WA_OpaquePaintEvent, !form->isDialog());
    if (QMenuBar* bar = peer.menuBarIfAny()) bar->setEnabled(form == top);
  }
  if (top && top != covered) {
    top->peer().widget()->raise();
    attention_.note(Attention::Change::Form);
  }
  if (top) focusWithin(*top);
  if (top && !pointerAtStart_) pointerAtStart_ = QCursor::pos();
  attention_.shown(desktop_.machine().now());

  if (screen) {
    caption_.setText(toQt(screen->text()));
    setWindowTitle(top->text().empty() ? caption_.text() : toQt(top->text()));
    const QColor margin = toQt(screen->peer().look.back.value_or(kBlack)).darker(135);
    // The forms cover the stage: only the margins change colour.
    if (std::exchange(margin_, margin) != margin) update(QRegion(rect()) - stage_.geometry());
  }
  closeBox_.setVisible(screen && screen->hasCloseBox());

  if (const auto idle = desktop_.idleTime()) {
    alarm_.start(*idle);
  } else {
    alarm_.stop();
  }
  if (desktop_.ended()) QCoreApplication::exit();
}

bool Window::isOnTop(const Form& form) const {
  return desktop_.top() == &form;
}

// The second half of a double click acts on nothing when the first half brought something new,
// unless it lands on the control that takes double clicks, which has not changed. A press begun
// in the program before this one, and all that follows it, acts on nothing either.
bool Window::isStray(const QMouseEvent& event, const Peer& peer) {
  const bool stray = isStrayPress(event, peer);
  // A press that acts on nothing leaves the focus where it was, or Enter would then act for it.
  const bool press =
      event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
  if (stray && press && focusBeforePress_ && focusBeforePress_ != QApplication::focusWidget()) {
    focusBeforePress_->setFocus();
  }
  return stray;
}

bool Window::isStrayPress(const QMouseEvent& event, const Peer& peer) {
  const Duration pressedAt = desktop_.machine().whenInput(event.timestamp());
  switch (event.type()) {
    case QEvent::MouseButtonPress:
      lastLeave_.reset();
      pressed_ = &peer;
      screensAtPress_ = attention_.screens();
      formsAtPress_ = attention_.forms();
      peerChangesAtPress_ = peer.changes;
      stray_ = isBeforeFirstSight(pressedAt);
      return stray_;
    case QEvent::MouseButtonDblClick: {
      const bool same = pressed_ == &peer && peer.takesDoubleClicks();
      const bool changed =
          same ? attention_.forms() != formsAtPress_ || peer.changes != peerChangesAtPress_
               : attention_.screens() != screensAtPress_;
      stray_ = stray_ || changed || isBeforeFirstSight(pressedAt);
      return stray_;
    }
    default: return stray_ && (event.type() != QEvent::MouseMove || event.buttons());
  }
}

bool Window::isBeforeFirstSight(Duration pressedAt) const {
  const auto first = attention_.firstShown();
  return first && !pointerMoved_ && pressedAt < *first + kDoubleClickTime;
}

void Window::noteMove(QPoint global) {
  pointerMoved_ = pointerMoved_ || (pointerAtStart_ && global != *pointerAtStart_);
}

std::vector<QWidget*> Window::tabStops() const {
  std::vector<QWidget*> stops;
  if (const Form* top = desktop_.top()) {
    for (const Control* control : top->controls()) {
      const Peer& peer = control->peer();
      if (peer.live() && peer.takesFocus()) stops.push_back(peer.widget());
    }
  }
  return stops;
}

void Window::focusWithin(Form& form) {
  auto& peer = peerOf<FormPeer>(form);
  const auto usable = [&](const QWidget* widget) {
    return widget && peer.widget()->isAncestorOf(widget) && widget->isVisibleTo(this) &&
           widget->isEnabled();
  };
  QWidget* target = std::exchange(peer.wantedFocus, nullptr);
  const bool formItself = target == peer.widget();
  if (!formItself && !usable(target)) target = focusWidget();
  if (!formItself && !usable(target)) {
    // A form that listens to the keys keeps them from its buttons.
    const std::vector<QWidget*> stops = tabStops();
    target = stops.empty() || form.onKey || form.onArrow ? peer.widget() : stops.front();
  }
  target->setFocus();
}

// Keeps Tab inside the top form. Qt also comes here when a handler hides the focused control; the
// focus is then dropped, and placed when the handler is done.
bool Window::focusNextPrevChild(bool next) {
  std::vector<QWidget*> stops = tabStops();
  if (!next) std::ranges::reverse(stops);
  QWidget* const focused = focusWidget();
  if (focused && (!focused->isVisibleTo(this) || !focused->isEnabled())) {
    focused->clearFocus();
  } else if (!stops.empty()) {
    auto stop = std::ranges::find(stops, focused);
    if (stop == stops.end() || ++stop == stops.end()) stop = stops.begin();
    (*stop)->setFocus();
  }
  return true;
}

}  // namespace platform
