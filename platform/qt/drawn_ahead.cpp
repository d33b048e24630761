#include "platform/qt/drawn_ahead.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <utility>

#include "platform/qt/kept_lines.h"
#include "platform/qt/typeset.h"

namespace platform {

DrawnAhead::DrawnAhead(QAbstractScrollArea& area, QWidget& form,
                       std::function<double()> letterPixels, Told told)
    : QObject(&area),
      area_(area),
      viewport_(area.viewport()),
      form_(&form),
      letterPixels_(std::move(letterPixels)),
      told_(told) {
  form.installEventFilter(this);
  area.viewport()->installEventFilter(this);
}

DrawnAhead::State DrawnAhead::state() const {
  const QWidget& viewport = *area_.viewport();
  const QPaintDevice* screen = screenOf(viewport);
  return {viewport.mapTo(viewport.window(), QPoint()),
          viewport.size(),
          {area_.horizontalScrollBar()->value(), area_.verticalScrollBar()->value()},
          viewport.devicePixelRatioF(),
          screen ? static_cast<const QImage*>(screen)->format() : QImage::Format_Invalid,
          area_.palette().cacheKey(),
          viewport.palette().cacheKey(),
          area_.font(),
          // Where every change is told, so is any that the focus makes.
          told_ == Told::Content && area_.hasFocus(),
          area_.isEnabled()};
}

bool DrawnAhead::eventFilter(QObject* watched, QEvent* event) {
  if (watched == viewport_ && event->type() == QEvent::Paint && !keeping_) {
    auto& paint = static_cast<QPaintEvent&>(*event);
    if (copy(paint)) return true;
    if (told_ != Told::EveryChangeAndWhere || picture_.isNull() || !paintsOnScreen()) return false;
    keep(paint);
    return true;
  }
  if (watched == form_ && event->type() == QEvent::Show) drawLater();
  return false;
}

void DrawnAhead::drawLater() {
  // After what is waiting, the paint that shows the form first.
  if (!std::exchange(due_, true)) {
    QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
  }
}

void DrawnAhead::customEvent(QEvent*) {
  due_ = false;
  draw();
}

void DrawnAhead::draw() {
  if (area_.isVisible() || !area_.window()->isVisible()) return;
  if (ready()) return;
  if (letterPixels_() <= kToolkitKeepsUpTo) {
    picture_ = {};
    return;
  }
  // Rows laid out later would not be in the picture.
  if (auto* rows = qobject_cast<QAbstractItemView*>(&area_)) rows->doItemsLayout();

  QWidget& viewport = *area_.viewport();
  // The picture holds the viewport's pixels alone, where it paints every one of them, and it is
  // copied where the device's pixels are the widget's.
  const bool opaque = viewport.autoFillBackground() &&
                      viewport.palette().brush(viewport.backgroundRole()).isOpaque();
  const auto* screen = static_cast<const QImage*>(screenOf(viewport));
  if (!opaque || !screen || viewport.devicePixelRatioF() != 1) return;
  const QImage::Format format = screen->format();

  // A widget that was never shown is laid out when it is first drawn: a pixel of it is drawn first.
  QImage pixel(1, 1, format);
  area_.render(&pixel, {}, QRegion(0, 0, 1, 1), {});
  const State now = state();
  if (now.size.isEmpty()) return;
  // Where an outline falls on the device decides how its points are rounded to the pixels: the
  // viewport is drawn where the window has it, on an image whose top left is the window's.
  const QSize reach(now.at.x() + now.size.width(), now.at.y() + now.size.height());
  QImage drawn = std::move(picture_);
  if (drawn.size() != reach || drawn.format() != format) drawn = QImage(reach, format);
  viewport.render(&drawn, now.at, {}, QWidget::DrawWindowBackground);
  if (state() == now) {
    picture_ = std::move(drawn);
    drawnIn_ = now;
    stale_ = {};
  }
}

bool DrawnAhead::paintsOnScreen() const {
  QWidget& viewport = *area_.viewport();
  QPainter painter(&viewport);
  const QPaintEngine* const engine = painter.paintEngine();
  if (!engine || engine->paintDevice() != screenOf(viewport)) return false;
  const QTransform toWindow = painter.deviceTransform();
  return toWindow.type() <= QTransform::TxTranslate &&
         QPointF(toWindow.dx(), toWindow.dy()) == QPointF(state().at);
}

bool DrawnAhead::copy(const QPaintEvent& event) {
  if (!ready() || !paintsOnScreen()) return false;
  QPainter painter(area_.viewport());
  painter.setClipRegion(event.region());
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QPoint(0, 0), picture_, QRect(drawnIn_.at, drawnIn_.size));
  return true;
}

void DrawnAhead::keep(QPaintEvent& event) {
  QWidget& viewport = *area_.viewport();
  keeping_ = true;
  QCoreApplication::sendEvent(&viewport, &event);
  keeping_ = false;

  const State now = state();
  const QSize reach(now.at.x() + now.size.width(), now.at.y() + now.size.height());
  if (picture_.size() != reach || picture_.format() != now.format) {
    picture_ = {};
    return;
  }
  const QRect whole(QPoint(), now.size);
  if (!(drawnIn_ == now)) {
    drawnIn_ = now;
    stale_ = whole;
  }
  // The area has painted the event's region and nothing else yet: what lies under the viewport's
  // children or over it is painted afterwards.
  const QRegion painted = event.region() & whole;
  const auto& screen = *static_cast<const QImage*>(screenOf(viewport));
  QPainter into(&picture_);
  into.setCompositionMode(QPainter::CompositionMode_Source);
  for (const QRect& part : painted) {
    const QRect inWindow = part.translated(now.at);
    into.drawImage(inWindow.topLeft(), screen, inWindow);
  }
  stale_ -= painted;
}

}  // namespace platform
