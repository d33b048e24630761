#pragma once

#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "platform/qt/canvas_peer.h"
#include "platform/ui/form.h"

namespace platform {

class FormPeer : public CanvasPeer {
 public:
  FormPeer(Window& window, Size screen, const FormLook& look);

  QWidget* interior() const override { return interior_; }
  void place() override;
  /// Made at the first call.
  QMenuBar& menuBar();
  QMenuBar* menuBarIfAny() const { return menuBar_; }

  QPointer<QWidget> wantedFocus;

 private:
  void paint(QPainter& painter) override;
  /// Only the window knows whether the form is a dialog, once it is made.
  bool opaque() const override { return interior_->testAttribute(Qt::WA_OpaquePaintEvent); }

  QWidget* interior_;
  QMenuBar* menuBar_ = nullptr;
};

/// The one window: a caption bar, and under it the stage, which is the forms' screen zoomed whole.
class Window : public QWidget {
 public:
  explicit Window(Desktop& desktop);

  QWidget& stage() { return stage_; }
  QPushButton& closeBox() { return closeBox_; }
  /// Pixels to the twip.
  double zoom() const { return zoom_; }
  /// The pixels of a thin line.
  int hairline() const { return std::max(1, qRound(zoom_ * 11)); }

  /// Shows the top of the stack, gives it the focus, and sleeps until a handler is due.
  void present(std::vector<Form*> stack);
  bool isOnTop(const Form& form) const;
  /// Whether this is the second half of a double click whose first half changed the screen.
  bool isStray(const QMouseEvent& event);
  /// Something new came into view: a form, a frame or a button.
  void noteChange() { ++changes_; }
  /// How much longer Enter, Esc and Space would be taken as typed ahead, and dropped.
  Duration typingAheadFor() const;

 private:
  /// Sees every key before the widgets do.
  class Keyboard : public QObject {
   public:
    explicit Keyboard(Window& window) : window_(window) {}

   private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    Window& window_;
  };

  bool isTypedAhead(const QKeyEvent& key);
  void leave();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

  void fitToSize();
  void focusWithin(Form& form);
  std::vector<QWidget*> tabStops() const;

  Desktop& desktop_;
  QLabel caption_{this};
  QPushButton closeBox_{this};
  QWidget stage_{this};
  QTimer alarm_;
  double zoom_ = 1.0 / kTwipsPerPixel;
  QColor margin_ = Qt::black;
  std::vector<Form*> stack_;
  QPointer<QWidget> pressed_;
  bool stray_ = false;
  Keyboard keyboard_{*this};
  /// How many times the screen changed, and what that count was at the last key. That key's time,
  /// if it was Enter, Esc or Space.
  int changes_ = 0;
  int changesAtLastPress_ = 0;
  std::optional<Duration> lastPressAt_;
};

/// What must be settled before the application object is made.
void prepareToolkit();
/// Gives the application our flat style, whatever the desktop's theme.
void installStyle();
void drawFlatBorder(QPainter& painter, const QRect& box, const QColor& color, int width);

}  // namespace platform
