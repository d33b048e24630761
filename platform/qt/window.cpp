#include "platform/qt/window.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <algorithm>

#include "platform/ui/controls.h"
#include "platform/ui/desktop.h"
#include "platform/ui/menu.h"

namespace platform {
namespace {

constexpr int kCaptionHeight = 300;
/// A key pressed this soon after the one before it was typed ahead, if the screen changed between:
/// a child cannot read a new screen, or even notice it, so fast.
constexpr Duration kTypedAhead(400);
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

void Window::closeEvent(QCloseEvent* event) {
  // A window manager turns Alt+F4 into a request to close, while the key is still down.
  if (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier) {
    leave();
    event->ignore();
    return;
  }
  desktop_.requestClose();
  event->setAccepted(desktop_.ended());
}

// Keys reach the window itself before they reach the focused widget.
bool Window::Keyboard::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWindowType() || event->type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<QKeyEvent&>(*event);
  // Without a window manager, Alt+F4 arrives as a key.
  if (key.key() == Qt::Key_F4 && key.modifiers() & Qt::AltModifier) {
    if (!key.isAutoRepeat()) window_.leave();
    return true;
  }
  const Form* const top = window_.desktop_.top();
  return (top && top->keysHeld()) || window_.isTypedAhead(key);
}

// Children press Enter twice. When the first press brought up a new form, message box, frame or
// button, the second would act on what the child has not seen yet. Any other key, typing or an
// arrow, goes through at once, and so does a press that follows it.
bool Window::isTypedAhead(const QKeyEvent& key) {
  if (key.isAutoRepeat()) return false;
  const bool presses = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
                       key.key() == Qt::Key_Escape || key.key() == Qt::Key_Space;
  if (presses && typingAheadFor() > Duration::zero()) return true;
  lastPressAt_ = presses ? std::optional(desktop_.machine().now()) : std::nullopt;
  changesAtLastPress_ = changes_;
  return false;
}

// Alt+F4 presses, as Enter does: a question that it brings up is new to the child.
void Window::leave() {
  lastPressAt_ = desktop_.machine().now();
  changesAtLastPress_ = changes_;
  desktop_.requestLeave();
}

Duration Window::typingAheadFor() const {
  if (!lastPressAt_ || changes_ == changesAtLastPress_) return Duration::zero();
  return std::max(Duration::zero(), *lastPressAt_ + kTypedAhead - desktop_.machine().now());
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
    noteChange();
  }
  if (top) focusWithin(*top);

  if (screen) {
    caption_.setText(toQt(screen->text()));
    setWindowTitle(top->text().empty() ? caption_.text() : toQt(top->text()));
    const QColor margin = toQt(screen->peer().look.back.value_or(kBlack)).darker(135);
    if (std::exchange(margin_, margin) != margin) update();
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

bool Window::isStray(const QMouseEvent& event) {
  QWidget* const under = childAt(mapFromGlobal(event.globalPosition().toPoint()));
  if (event.type() == QEvent::MouseButtonPress) {
    pressed_ = under;
    stray_ = false;
  } else if (event.type() == QEvent::MouseButtonDblClick) {
    stray_ = pressed_ != under;
  }
  return stray_ && event.type() != QEvent::MouseMove;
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
