#pragma once

#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "platform/qt/attention.h"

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
  /// Whether a press on that control was begun before the child could see what it would act on.
  bool isStray(const QMouseEvent& event, const Peer& peer);
  /// A control shows something else. Whether that makes a new screen depends on what caused it.
  void noteChange(Attention::Change change, const Peer* peer = nullptr);
  /// How much longer Enter, Esc and Space would be taken as typed ahead, and dropped.
  Duration typingAheadFor() const;

  /// Marks what the peer's handlers are answering while it handles an event.
  class Answering {
   public:
    Answering(Window& window, Cause cause) : window_(window), before_(window.input_) {
      window.input_ = cause;
    }
    ~Answering() { window_.input_ = before_; }

   private:
    Window& window_;
    Cause before_;
  };
  /// What a user's action that is being handled is.
  Cause input() const { return input_; }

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
  bool isStrayPress(const QMouseEvent& event, const Peer& peer);
  /// Whether a press came so soon after the program's first screen, without the pointer moving
  /// in between, that it was begun in the program before, such as the launcher.
  bool isBeforeFirstSight(Duration pressedAt) const;
  void noteMove(QPoint global);
  /// Alt+F4, or the desktop's close: the form's own way out, once however long it is held.
  void leave(Duration requestedAt);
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
  Keyboard keyboard_{*this};
  Attention attention_;
  Cause input_ = Cause::Press;
  /// The press that may have begun a double click, and what the screen was then.
  QPointer<const Peer> pressed_;
  int screensAtPress_ = 0, formsAtPress_ = 0, peerChangesAtPress_ = 0;
  bool stray_ = false;
  /// Where the pointer was when the first screen came, and whether it has moved since.
  std::optional<QPoint> pointerAtStart_;
  bool pointerMoved_ = false;
  std::optional<Duration> lastLeave_;
  /// What had the focus before the press that is being handled.
  QPointer<QWidget> focusBeforePress_;
};

/// What must be settled before the application object is made.
void prepareToolkit();
/// Gives the application our flat style, whatever the desktop's theme.
void installStyle();
void drawFlatBorder(QPainter& painter, const QRect& box, const QColor& color, int width);

}  // namespace platform
