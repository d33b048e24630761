#pragma once

#include "platform/qt/drawing.h"
#include "platform/qt/peer.h"
#include "platform/ui/canvas.h"

namespace platform {

/// The widget of a form or a picture box. It shows no sign of the focus, so unlike a stock widget,
/// it is not painted again whole whenever the focus comes or goes.
class Surface : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void focusInEvent(QFocusEvent*) override {}
  void focusOutEvent(QFocusEvent*) override {}
};

class CanvasPeer : public Peer {
 public:
  using Peer::Peer;

  void add(Stroke::Figure figure, std::optional<Color> color);
  bool takesFocus() const override;
  std::vector<Inscription> inscriptions() const override;

  Drawing drawing;
  int pen = kTwipsPerPixel;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void restyle() override;
  void paint(QPainter& painter) override;
  bool opaque() const override { return look.back.has_value(); }
  bool mouse(QMouseEvent& event) override;
  bool clickable() const override;
  void click(Point at) override;

 private:
  Canvas& canvas() const { return static_cast<Canvas&>(*owner()); }

  QRect exposed_;
};

}  // namespace platform
