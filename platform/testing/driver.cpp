#include "platform/testing/driver.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QBackingStore>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <algorithm>
#include <set>

#include "platform/qt/window.h"

namespace platform {
namespace {

using Kind = Control::Kind;

Point cornerOf(const Control& control) {
  const Window& window = control.form().desktop().window();
  const QPoint pixels = control.peer().interior()->mapTo(control.form().peer().widget(), QPoint());
  return {qRound(pixels.x() / window.zoom()), qRound(pixels.y() / window.zoom())};
}

bool inView(const Control& control) {
  return control.peer().widget()->isVisible();
}

std::vector<const Control*> shownOn(const Form* form) {
  std::vector<const Control*> shown;
  if (!form) return shown;
  shown.push_back(form);
  for (const Control* control : form->controls()) {
    if (inView(*control)) shown.push_back(control);
  }
  return shown;
}

std::vector<Sight> sightsOn(const Form* form) {
  std::vector<Sight> sights;
  for (const Control* control : shownOn(form)) {
    const Point corner = cornerOf(*control);
    const Peer& peer = control->peer();
    for (const Inscription& each : peer.inscriptions()) {
      sights.push_back({control->kind(), each.text, each.at.moved(corner.x, corner.y), each.fore,
                        peer.look.back, peer.widget()->isEnabled(), control});
    }
  }
  return sights;
}

bool isLive(const Control& control) {
  const auto* canvas = dynamic_cast<const Canvas*>(&control);
  return control.peer().live() && (control.peer().takesFocus() || control.onClick ||
                                   control.onDoubleClick || (canvas && canvas->onClickAt));
}

std::string describe(const std::vector<Sight>& sights) {
  std::string all;
  for (const Sight& sight : sights) {
    if (!sight.text.empty()) all += "\n  [" + toUtf8(sight.text) + "]";
  }
  return all;
}

QPoint pixelOf(Window& window, Point onScreen) {
  return window.stage().pos() + (toQt(onScreen) * window.zoom()).toPoint();
}

// What is posted while posted events are being sent, such as the paint that follows a layout,
// waits for another round: without it, the next step would be charged for this one's paint.
void flush() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QAction* actionNamed(const QList<QAction*>& actions, TextView caption) {
  const auto found = std::ranges::find(actions, toQt(caption), &QAction::text);
  return found != actions.end() && (*found)->isEnabled() ? *found : nullptr;
}

QMenuBar* menuBarOf(const Form* form) {
  return form ? peerOf<FormPeer>(*form).menuBarIfAny() : nullptr;
}

std::string describe(const Control& control) {
  static constexpr const char* kKinds[] = {"form",   "frame",    "picture box", "label", "button",
                                           "option", "text box", "list",        "combo", "shape"};
  const Rect at = control.at();
  return std::string(kKinds[static_cast<int>(control.kind())]) + " [" + toUtf8(control.text()) +
         "] at " +
         QString::asprintf("{%d, %d, %d, %d}", at.left, at.top, at.width, at.height).toStdString();
}

/// The control on top at a pixel of the window, if there is one.
const Control* controlAt(const Window& window, const Form* form, QPoint pixel) {
  const QWidget* hit = window.childAt(pixel);
  const Control* found = nullptr;
  for (const Control* control : shownOn(form)) {
    const QWidget* widget = control->peer().widget();
    if (hit && (hit == widget || widget->isAncestorOf(hit))) {
      if (!found || found->peer().widget()->isAncestorOf(widget) || found == form) found = control;
    }
  }
  return found;
}

int distance(QRgb one, QRgb other) {
  return std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                   std::abs(qBlue(one) - qBlue(other))});
}

/// Where two images of the same size differ, if they do.
std::optional<QRect> difference(const QImage& one, const QImage& other) {
  std::optional<QRect> area;
  for (int y = 0; y < one.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(one.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(other.constScanLine(y));
    if (std::equal(a, a + one.width(), b)) continue;
    for (int x = 0; x < one.width(); ++x) {
      // Letters and edges are smoothed a little differently when only a part of a box is painted
      // again; what a paint left out differs by much more.
      if (distance(a[x], b[x]) > 64)
        area = area ? area->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
    }
  }
  return area;
}

/// Whether letters of that colour stand out from the background in that part of the image, the
/// background being the colour that most of the box's edge shows. Text whose colour is that of its
/// background hides on purpose, and is not looked for.
bool hasInk(const QImage& image, QRect box, QRgb ink) {
  std::vector<QRgb> edge;
  const auto pixel = [&](int x, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] | 0xFF000000;
  };
  for (int x = box.left(); x <= box.right(); ++x) {
    edge.push_back(pixel(x, box.top()));
    edge.push_back(pixel(x, box.bottom()));
  }
  for (int y = box.top(); y <= box.bottom(); ++y) {
    edge.push_back(pixel(box.left(), y));
    edge.push_back(pixel(box.right(), y));
  }
  std::ranges::sort(edge);
  QRgb back = edge.front();
  for (size_t i = 0, longest = 0; i < edge.size();) {
    const size_t run = std::upper_bound(edge.begin() + i, edge.end(), edge[i]) - edge.begin() - i;
    if (run > longest) std::tie(back, longest) = std::pair(edge[i], run);
    i += run;
  }
  const int contrast = distance(back, ink);
  if (contrast < 64) return true;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = box.left(); x <= box.right(); ++x) {
      if (2 * distance(line[x], ink) < contrast) return true;
    }
  }
  return false;
}

/// What is wrong with how a scroll bar shows where its view stands, if anything. Its thumb must be
/// what stands out, darker than its groove, and it must lie at the groove's start or end when the
/// view does: a light thumb on a grey groove reads as a thumb at the other end.
std::optional<std::string> misleadingScrollBar(const QImage& image, const QWidget& window,
                                               const QScrollBar& bar) {
  if (!bar.isVisible() || bar.maximum() <= bar.minimum()) return std::nullopt;
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.orientation = bar.orientation();
  option.minimum = bar.minimum();
  option.maximum = bar.maximum();
  option.sliderPosition = bar.sliderPosition();
  option.sliderValue = bar.value();
  option.singleStep = bar.singleStep();
  option.pageStep = bar.pageStep();
  option.upsideDown = bar.invertedAppearance();
  option.subControls = QStyle::SC_All;
  const auto part = [&](QStyle::SubControl control) {
    return bar.style()
        ->subControlRect(QStyle::CC_ScrollBar, &option, control, &bar)
        .translated(bar.mapTo(&window, QPoint()));
  };
  const QRect groove = part(QStyle::SC_ScrollBarGroove) & image.rect();
  const QRect thumb = part(QStyle::SC_ScrollBarSlider) & groove;
  if (thumb.isEmpty()) return std::nullopt;
  const bool vertical = bar.orientation() == Qt::Vertical;
  const auto start = [&](const QRect& box) { return vertical ? box.top() : box.left(); };
  const auto end = [&](const QRect& box) { return vertical ? box.bottom() : box.right(); };
  const int slack = 2;
  if (bar.value() == bar.minimum() && start(thumb) > start(groove) + slack) {
    return "its thumb is away from the start, where the view stands";
  }
  if (bar.value() == bar.maximum() && end(thumb) < end(groove) - slack) {
    return "its thumb is away from the end, where the view stands";
  }
  // Along the middle of the bar, the lightest pixel of the thumb is darker than the darkest pixel
  // of the groove that the thumb leaves, beyond their borders.
  const int middle = vertical ? groove.center().x() : groove.center().y();
  const auto lightness = [&](int along) {
    const QPoint at = vertical ? QPoint(middle, along) : QPoint(along, middle);
    return qGray(image.pixel(at));
  };
  int thumbLightest = 0, grooveDarkest = 255;
  for (int along = start(groove); along <= end(groove); ++along) {
    if (along >= start(thumb) + slack && along <= end(thumb) - slack) {
      thumbLightest = std::max(thumbLightest, lightness(along));
    } else if (along < start(thumb) - slack || along > end(thumb) + slack) {
      grooveDarkest = std::min(grooveDarkest, lightness(along));
    }
  }
  if (thumbLightest >= grooveDarkest) {
    return "its thumb (lightness up to " + std::to_string(thumbLightest) +
           ") does not stand out darker than its groove (down to " + std::to_string(grooveDarkest) +
           ")";
  }
  return std::nullopt;
}

// Such as "1920x1080".
QSize sizeNamed(const QString& name, QSize otherwise) {
  const QStringList wanted = name.split(u'x');
  if (wanted.size() == 2 && wanted[0].toInt() > 0 && wanted[1].toInt() > 0) {
    return {wanted[0].toInt(), wanted[1].toInt()};
  }
  return otherwise;
}

}  // namespace

bool VirtualMachine::isInstalled(TextView program) const {
  return std::ranges::find(installed, program) != installed.end();
}

bool VirtualMachine::start(TextView program) {
  if (isInstalled(program)) started.emplace_back(program);
  return isInstalled(program);
}

// The toolkit keeps the pointer where the last test left it, where a press would not count as the
// pointer moving: each test begins with it away from the window. A program started again within a
// test finds it where the last click left it, as the next program does on a real display.
Driver::Driver() {
  QCursor::setPos(-100, -100);
  restart();
}

Driver::~Driver() {
  stop();
}

void Driver::stop() {
  desktop_.reset();
  flush();
}

void Driver::restart() {
  stop();
  desktop_ = std::make_unique<Desktop>(machine);
  Window& window = desktop_->window();
  if (QGuiApplication::platformName() == "offscreen") window.setGeometry(0, 0, 1024, 768);
  window.show();
  window.activateWindow();
  // On a real display, the window is painted once the server has mapped it: that first paint
  // belongs to the start, not to the first click.
  if (QGuiApplication::platformName() != "offscreen") {
    (void)QTest::qWaitForWindowExposed(window.windowHandle());
  }
  flush();
}

void Driver::fail(const std::string& what, Here here) const {
  throw std::runtime_error(std::string(here.file_name()) + ":" + std::to_string(here.line()) +
                           ": " + what + " on \"" + toUtf8(caption()) +
                           "\", which shows:" + describe(sights()));
}

void Driver::settle(Here here) {
  desktop_->settle();
  flush();
  if (checksLayout) checkLayout(here);
  if (checksLayout && checksPixels) checkPixels(false, here);
}

void Driver::checkPixelsNow(Here here) {
  checkPixels(true, here);
}

void Driver::showOnScreenOf(int width, int height) {
  desktop_->window().resize(width, height);
  flush();
}

void Driver::checkPixelsExactly(const Control& control, Here here) {
  flush();
  Window& window = desktop_->window();
  const QWidget& widget = *control.peer().widget();
  const QRect box(widget.mapTo(&window, QPoint()), widget.size());
  // What the repaints left, as it is sent to the screen.
  QPaintDevice* const store = window.backingStore()->paintDevice();
  ASSERT_EQ(store->devType(), QInternal::Image);
  const QImage shown =
      static_cast<const QImage*>(store)->convertToFormat(QImage::Format_RGB32).copy(box);
  // Painted whole, so that every pixel falls where it falls on the screen.
  const QImage fresh = window.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(box);
  int differing = 0;
  for (int y = 0; y < box.height(); ++y) {
    for (int x = 0; x < box.width(); ++x) differing += shown.pixel(x, y) != fresh.pixel(x, y);
  }
  if (differing > 0) {
    fail(std::to_string(differing) + " pixels of the " + describe(control) +
             " differ from the same control painted afresh",
         here);
  }
}

// What the window shows after its repaints must be what it shows when painted whole, and every
// caption must be seen: a control that a change forgot to paint, or letters that the toolkit drew
// empty, would pass every other check.
void Driver::checkPixels(bool now, Here here) {
  Window& window = desktop_->window();
  const Form* const top = desktop_->top();
  // On a real display, a menu that is open shows in the window's pixels.
  if (!top || !window.isVisible() || QApplication::activePopupWidget()) return;
  // A sample of the steps is enough, as long as each form is looked at when it comes.
  const bool arrived = std::exchange(lastLookedAt_, top) != top;
  if (!now && !arrived && ++stepsSinceLook_ < stepsBetweenLooks) return;
  stepsSinceLook_ = 0;
  // A handler that a queued call ran may have left its paint for the next round.
  flush();
  const auto image = [](const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
  };
  // A real display may take a moment to show the last paint; a fault is what stays.
  QImage shown, fresh;
  std::optional<QRect> area;
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (attempt > 0) QTest::qWait(20);
    shown =
        image(window.screen()->grabWindow(window.winId(), 0, 0, window.width(), window.height()));
    fresh = image(window.grab());
    area = shown.size() == fresh.size() ? difference(shown, fresh) : std::nullopt;
    if (!area) break;
  }
  if (area) {
    if (qEnvironmentVariableIsSet("TASSEIN_STALE")) {
      shown.save(qEnvironmentVariable("TASSEIN_STALE") + "-shown.png");
      fresh.save(qEnvironmentVariable("TASSEIN_STALE") + "-fresh.png");
    }
    const Control* control = controlAt(window, top, area->center());
    fail(QString::asprintf("pixels {%d, %d, %d, %d} were not painted again", area->x(), area->y(),
                           area->width(), area->height())
                 .toStdString() +
             (control ? " in the " + describe(*control) : std::string()),
         here);
  }
  checkInk(fresh, here);
  for (const Control* control : shownOn(top)) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(control->peer().widget());
    if (!area) continue;
    for (const QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
      if (const auto fault = misleadingScrollBar(fresh, window, *bar)) {
        fail("the scroll bar of the " + describe(*control) + " misleads: " + *fault, here);
      }
    }
  }

  // Letters are drawn otherwise when they are large: each form is also seen on large screens.
  if (!checksLargeScreens || !seenOnLargeScreens_.insert(typeid(*top).name()).second) return;
  const QSize usual = window.size();
  for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160)}) {
    window.resize(size);
    flush();
    checkInk(image(window.grab()), here);
  }
  window.resize(usual);
  flush();
}

void Driver::checkInk(const QImage& image, Here here) const {
  const Window& window = desktop_->window();
  const double zoom = window.zoom();
  const auto pixels = [&](Rect at) {
    return QRect(QPoint(qFloor(at.left * zoom), qFloor(at.top * zoom)),
                 QPoint(qCeil(at.right() * zoom), qCeil(at.bottom() * zoom)));
  };
  for (const Control* control : shownOn(desktop_->top())) {
    // A text box draws its own text, which may scroll.
    const Kind kind = control->kind();
    if (kind == Kind::Shape || kind == Kind::Combo || kind == Kind::TextBox) continue;
    const QWidget* widget = control->peer().widget();
    QRegion visible = widget->visibleRegion();
    if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
      visible &= list->viewport()->geometry();
    }
    for (const Inscription& each : control->peer().inscriptions()) {
      if (std::ranges::all_of(each.text, [](char16_t c) { return c <= u' ' || c == 0xA0; })) {
        continue;
      }
      // Letters partly covered by another control are not looked for.
      const QRect letters = pixels(each.ink.value_or(each.at));
      const QRect box = (visible & letters).boundingRect();
      if (box.width() * 2 < letters.width() || box.height() * 2 < letters.height()) continue;
      const QRect onScreen = box.translated(widget->mapTo(&window, QPoint())) & image.rect();
      if (onScreen.isEmpty()) continue;
      const QWidget* hit = window.childAt(onScreen.center());
      if (hit != widget && !widget->isAncestorOf(hit)) continue;
      if (!hasInk(image, onScreen, toQt(each.drawnIn.value_or(each.fore)).rgb())) {
        fail("[" + toUtf8(each.text) + "] leaves no ink of its colour at " +
                 QString::asprintf("{%d, %d, %d, %d}", onScreen.x(), onScreen.y(), onScreen.width(),
                                   onScreen.height())
                     .toStdString() +
                 " on a window of " + std::to_string(image.width()) + "x" +
                 std::to_string(image.height()) + ", in the " + describe(*control),
             here);
      }
    }
  }
}

void Driver::checkLayout(Here here) const {
  const auto place = [](Rect at) {
    return QString::asprintf("{%d, %d, %d, %d}", at.left, at.top, at.width, at.height)
        .toStdString();
  };
  const auto complain = [&](const std::string& what, const Text& text, Rect at) {
    fail(place(at) + " " + what + " [" + toUtf8(text) + "]", here);
  };
  if (const QMenuBar* bar = menuBarOf(desktop_->top())) {
    if (bar->sizeHint().width() > bar->width()) fail("the menu bar is too short", here);
  }
  for (const Control* control : shownOn(desktop_->top())) {
    const Peer& peer = control->peer();
    bool written = false;
    for (const Inscription& each : peer.inscriptions()) {
      if (!each.fits) complain("is too small for", each.text, control->at());
      if (!each.clear) {
        complain("has letters at " + place(each.ink.value_or(Rect{})) + ", too near its edge, in",
                 each.text, control->at());
      }
      written = written || !trimmed(each.text).empty();
    }
    // A frame may well be a little larger than the screen; what matters is what stands in it.
    const bool container = control->kind() == Kind::Form || control->kind() == Kind::Frame;
    if (container || !(written || isLive(*control))) continue;
    const int slack = qRound(45 * peer.zoom());
    const QRect box = peer.widget()->rect().adjusted(slack, slack, -slack, -slack);
    for (const QWidget* outer = peer.widget(); outer && !box.isEmpty();
         outer = outer->parentWidget()) {
      if (!outer->rect().contains(box.translated(peer.widget()->mapTo(outer, QPoint())))) {
        complain("is cut off, showing", control->text(), control->at());
      }
    }
  }
}

std::vector<Sight> Driver::sights() const {
  return sightsOn(desktop_->top());
}

std::vector<Sight> Driver::sights(Kind kind) const {
  std::vector<Sight> found = sights();
  std::erase_if(found, [&](const Sight& sight) { return sight.kind != kind; });
  return found;
}

Sight Driver::find(TextView text, Here here) const {
  std::optional<Sight> best;
  int bestRank = 0;
  for (const Sight& sight : sights()) {
    if (!contains(sight.text, text)) continue;
    const int rank = 1 + (sight.text == text ? 2 : 0) + (isLive(*sight.control) ? 1 : 0);
    if (rank > bestRank) std::tie(best, bestRank) = std::pair(sight, rank);
  }
  if (!best) fail("[" + toUtf8(text) + "] is not", here);
  return *best;
}

testing::AssertionResult Driver::sees(TextView text) const {
  std::vector<Sight> all = sights();
  if (seesMessage()) std::ranges::copy(sightsOn(desktop_->screen()), std::back_inserter(all));
  if (std::ranges::any_of(all, [&](const Sight& sight) { return contains(sight.text, text); })) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "\"" << toUtf8(caption()) << "\" shows:" << describe(all);
}

Text Driver::caption() const {
  return desktop_->top() ? desktop_->top()->text() : Text();
}

bool Driver::seesMessage() const {
  return desktop_->top() && desktop_->top()->isDialog();
}

const Control* Driver::focused() const {
  for (const Control* control : shownOn(desktop_->top())) {
    if (control->peer().widget() == desktop_->window().focusWidget()) return control;
  }
  return nullptr;
}

bool Driver::hasWayOn() const {
  const Form* top = desktop_->top();
  return top && (top->hasCloseBox() || menuBarOf(top) || top->onKey || desktop_->idleTime() ||
                 std::ranges::any_of(shownOn(top), [](auto* control) { return isLive(*control); }));
}

Point Driver::aim(TextView text, Here here) {
  Sight sight = find(text, here);
  QWidget* const widget = sight.control->peer().widget();
  if (auto* list = qobject_cast<QListWidget*>(widget)) {
    list->scrollToItem(list->findItems(toQt(sight.text), Qt::MatchCaseSensitive).front());
    sight = find(text, here);
  }
  const QWidget* hit = desktop_->window().childAt(pixelOf(desktop_->window(), sight.at.centre()));
  if (hit != widget && !widget->isAncestorOf(hit)) fail("[" + toUtf8(text) + "] is covered", here);
  return sight.at.centre();
}

// Events are stamped on the virtual clock, except that a click that is not the second half of a
// double click is stamped late enough that the toolkit does not take it for one.
void Driver::mouse(Point onScreen, int clicks, Duration gap, Here here) {
  if (ended()) fail("the program has ended", here);
  Window& window = desktop_->window();
  QWindow* const handle = window.windowHandle();
  const QPoint pixel = pixelOf(window, onScreen);
  const QPointF global = handle->mapToGlobal(QPointF(pixel));
  const auto send = [&](QEvent::Type type, Qt::MouseButtons held, Duration stamp) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    qt_handleMouseEvent(handle, pixel, global, held, button, type, {},
                        static_cast<int>(stamp.count()));
  };
  Duration stamp = std::max(machine.time, lastClick_ + 2 * kDoubleClickTime);
  const auto moved = std::chrono::steady_clock::now();
  send(QEvent::MouseMove, {}, stamp);
  flush();
  pointing = std::chrono::steady_clock::now() - moved;
  reaction = {};
  for (int click = 0; click < clicks; ++click) {
    if (click > 0) {
      waits(gap, here);
      stamp += gap;
    }
    lastClick_ = stamp;
    const auto start = std::chrono::steady_clock::now();
    send(QEvent::MouseButtonPress, Qt::LeftButton, stamp);
    send(QEvent::MouseButtonRelease, {}, stamp);
    flush();
    reaction += (std::chrono::steady_clock::now() - start) / clicks;
    if (ended()) break;
  }
  settle(here);
}

void Driver::click(TextView text, Here here) {
  click(aim(text, here), here);
}

void Driver::click(Point onScreen, Here here) {
  mouse(onScreen, 1, {}, here);
}

void Driver::click(const Control& control, Here here) {
  const Point corner = cornerOf(control);
  click(Point{corner.x + control.at().width / 2, corner.y + control.at().height / 2}, here);
}

void Driver::doubleClick(TextView text, Duration gap, Here here) {
  doubleClick(aim(text, here), gap, here);
}

void Driver::doubleClick(Point onScreen, Duration gap, Here here) {
  mouse(onScreen, 2, gap, here);
}

void Driver::type(TextView text, Here here) {
  for (const char16_t character : text) {
    QWidget* const target = desktop_->window().focusWidget();
    if (character == kEnter || character == kBackspace) {
      press(character == kEnter ? Key::Enter : Key::Backspace, here);
    } else if (target && contains(u"âêîôûäëïöü", {&character, 1})) {
      QInputMethodEvent composed;
      composed.setCommitString(QChar(character));
      QCoreApplication::sendEvent(target, &composed);
    } else {
      if (character == u' ') looksBeforePressing(here);
      sendKey(upper(character), QChar(character), isDigit(character) ? int(Qt::ShiftModifier) : 0);
    }
    settle(here);
  }
}

void Driver::typeWithAlt(char letter, Here here) {
  QTest::keyClick(desktop_->window().windowHandle(), letter, Qt::AltModifier);
  settle(here);
}

void Driver::paste(TextView text, Here here) {
  QGuiApplication::clipboard()->setText(toQt(text));
  QTest::keyClick(desktop_->window().windowHandle(), Qt::Key_V, Qt::ControlModifier);
  settle(here);
}

void Driver::looksBeforePressing(Here here) {
  if (const Duration left = desktop_->window().typingAheadFor(); left > Duration::zero())
    waits(left, here);
}

void Driver::press(Key key, Here here) {
  if (key == Key::Enter || key == Key::Escape || key == Key::Space) looksBeforePressing(here);
  sendKey(key, here);
}

void Driver::pressAhead(Key key, Duration after, Here here) {
  waits(after, here);
  sendKey(key, here);
}

void Driver::sendKey(Key key, Here here) {
  constexpr Qt::Key kCodes[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete,
                                Qt::Key_Tab,    Qt::Key_Left,   Qt::Key_Up,        Qt::Key_Right,
                                Qt::Key_Down,   Qt::Key_Home,   Qt::Key_End,       Qt::Key_Space};
  const int index = static_cast<int>(key);
  QString text;
  if (key == Key::Enter) text = QChar(kEnter);
  if (key == Key::Escape) text = QChar(kEscape);
  if (key == Key::Backspace) text = QChar(kBackspace);
  if (key == Key::Delete) text = QChar(127);
  if (key == Key::Tab) text = QChar(u'\t');
  if (key == Key::Space) text = QChar(u' ');
  sendKey(kCodes[index], text, 0);
  settle(here);
}

// Stamped on the virtual clock, at the window, where the keyboard reaches it.
void Driver::sendKey(int code, const QString& text, int modifiers,
                     std::optional<Duration> pressedAt) {
  QWindow* const handle = desktop_->window().windowHandle();
  const auto stamp = static_cast<quint64>(pressedAt.value_or(machine.time).count());
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, code, Qt::KeyboardModifiers(modifiers), text);
    event.setTimestamp(stamp);
    QCoreApplication::sendEvent(handle, &event);
  }
}

void Driver::pressStamped(Key key, Duration pressedAt, Here here) {
  constexpr Qt::Key kCodes[] = {Qt::Key_Return, Qt::Key_Escape};
  if (static_cast<int>(key) > 1) fail("only Enter and Esc are stamped", here);
  const char16_t text = key == Key::Enter ? kEnter : kEscape;
  sendKey(kCodes[static_cast<int>(key)], QString(QChar(text)), 0, pressedAt);
  settle(here);
}

void Driver::chooseMenu(TextView menu, TextView entry, Here here) {
  const QMenuBar* bar = menuBarOf(desktop_->top());
  QAction* action = bar ? actionNamed(bar->actions(), menu) : nullptr;
  if (action && action->menu()) {
    Q_EMIT action->menu()->aboutToShow();
    if (entry.empty()) return settle(here);
    action = actionNamed(action->menu()->actions(), entry);
  }
  if (!action) fail("no menu [" + toUtf8(menu) + "] [" + toUtf8(entry) + "]", here);
  action->trigger();
  settle(here);
}

void Driver::openMenu(TextView menu, Here here) {
  QMenuBar* const bar = menuBarOf(desktop_->top());
  QAction* const action = bar ? actionNamed(bar->actions(), menu) : nullptr;
  if (!action || !action->menu()) fail("no menu [" + toUtf8(menu) + "] with entries", here);
  QWidget& window = desktop_->window();
  const QPoint pixel = bar->mapTo(&window, bar->actionGeometry(action).center());
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, pixel);
  settle(here);
  if (QApplication::activePopupWidget() != action->menu()) fail("the menu did not open", here);
}

void Driver::clickCloseBox(Here here) {
  if (!desktop_->window().closeBox().isVisible()) fail("no close box", here);
  desktop_->window().closeBox().click();
  settle(here);
}

void Driver::pressAltF4(Here here) {
  sendKey(Qt::Key_F4, {}, Qt::AltModifier);
  settle(here);
}

void Driver::closeFromDesktop(Here here) {
  desktop_->window().close();
  settle(here);
}

void Driver::endSession(Here here) {
  desktop_->end();
  settle(here);
}

void Driver::waits(Duration duration, Here here) {
  const Duration end = machine.time + duration;
  while (machine.time < end) {
    machine.time = std::min(end, machine.time + desktop_->idleTime().value_or(duration));
    settle(here);
  }
}

void Driver::actAtRandom(Random& random, const std::vector<Text>& words) {
  std::vector<const Control*> live = shownOn(desktop_->top());
  std::erase_if(live, [](const Control* control) { return !isLive(*control); });
  const auto pointIn = [&](Point corner, Rect box) {
    return Point{corner.x + random.below(box.width), corner.y + random.below(box.height)};
  };
  const int dice = random.below(100);
  const QMenuBar* bar = menuBarOf(desktop_->top());

  if (dice < 50 && !live.empty()) {
    const Control& control = *random.pick(live);
    const bool twice = random.below(control.kind() == Kind::List ? 2 : 6) == 0;
    mouse(pointIn(cornerOf(control), control.at()), twice ? 2 : 1, Duration(random.below(500)),
          Here::current());
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  } else if (dice < 53) {
    click(pointIn({0, 400}, {0, 0, machine.screen.width, machine.screen.height - 400}));
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  } else if (dice < 68) {
    type(Text(
        1, random.pick(TextView(u"abcdefghijklmnopqrstuvwxyzEAS0123456789éèêïç ,.+-x:()='\"/"))));
  } else if (dice < 72 && !words.empty()) {
    type(random.pick(words));
  } else if (dice < 84) {
    press(random.below(2) == 0 ? Key::Enter : static_cast<Key>(random.below(11)));
  } else if (dice < 88 && bar) {
    const QAction* menu = random.pick(bar->actions());
    const QAction* entry = menu->menu() ? random.pick(menu->menu()->actions()) : menu;
    if (menu->isEnabled() && entry->isEnabled())
      chooseMenu(fromQt(menu->text()), fromQt(entry->text()));
  } else if (dice == 88 && random.below(3) == 0 && desktop_->window().closeBox().isVisible()) {
    clickCloseBox();
  } else {
    waits(Duration(random.below(random.below(10) == 0 ? 12000 : 1200)));
  }
}

void Driver::screenshot(const std::string& name) {
  const QString folder = qEnvironmentVariable("TASSEIN_SHOTS");
  if (folder.isEmpty()) return;
  // Such as 1024x768; a size that does not read as one is the usual 1920x1080.
  const QSize size = sizeNamed(qEnvironmentVariable("TASSEIN_SHOTS_SIZE"), QSize(1920, 1080));
  Window& window = desktop_->window();
  const QSize usual = window.size();
  window.resize(size);
  flush();
  QDir().mkpath(folder);
  window.grab().save(folder + "/" + QString::fromStdString(name) + ".png");
  window.resize(usual);
  flush();
}

}  // namespace platform
