#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <vector>

#include "platform/qt/convert.h"
#include "platform/qt/typeset.h"
#include "platform/ui/control.h"

namespace platform {

class Window;

/// A text as it stands on a control.
struct Inscription {
  Text text;
  Rect at;  ///< Relative to the control.
  Color fore;
  bool fits = true;
  /// Where its letters are, relative to the control, if they are known.
  std::optional<Rect> ink{};
  /// They keep off the edges that show, and within those that do not.
  bool clear = true;
  /// The colour that the letters are drawn in, when it is not `fore`: greyed, or selected.
  std::optional<Color> drawnIn{};
};

/// Letters nearer than a pixel of the design screen to an edge that shows, such as a border or the
/// end of a background, touch it.
inline constexpr int kInkMargin = kTwipsPerPixel;

/// Whether ink, if there is some, keeps the margin inside a box whose edge shows, or stays inside
/// one whose edge does not.
bool keepsClear(const std::optional<Rect>& ink, Rect box, bool edgeShows);

/// The toolkit's half of a control: it gives a stock widget the control's look, and turns the
/// widget's events into the control's. It is a child of the widget and dies with it.
class Peer : public QObject {
 public:
  Peer(Window& window, QWidget* widget, Look look);
  Peer(Container& parent, QWidget* widget, Look look);

  QWidget* widget() const { return widget_; }
  Window& window() const { return window_; }
  Control* owner() const { return owner_; }
  void attach(Control& owner);
  /// The widget may be in the middle of an event, so it is only deleted later.
  void detach();

  /// Applies `look` and the window's zoom.
  void refresh();
  /// Applies a change of `look` that moves nothing: colours, font, alignment.
  void refreshLook();
  virtual void place();
  virtual Text text() const { return look.text; }
  virtual void setText(TextView text);
  /// Where the controls that stand in this one go.
  virtual QWidget* interior() const { return widget_; }
  virtual bool takesFocus() const { return false; }
  /// Whether a double click on it is one choice, rather than two clicks.
  virtual bool takesDoubleClicks() const;
  /// Shown, and enabled, as are its parents.
  bool live() const;
  virtual std::vector<Inscription> inscriptions() const { return {}; }

  double zoom() const;
  /// Runs a handler, if there is one. The control may be gone afterwards.
  template <class... Args>
  bool raise(const Event<Args...>& event, Args... args) {
    if (!event) return false;
    dispatch(event(args...));
    return true;
  }

  Look look;
  /// How many times a program has changed what it shows.
  mutable int changes = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

  virtual void restyle() {}
  /// Paints in twips instead of the widget, if `paintsItself` says so.
  virtual void paint(QPainter&) {}
  virtual bool paintsItself() const { return true; }
  /// Whether `paint` covers the whole box, so that what lies under it need not be painted.
  virtual bool opaque() const { return false; }
  /// These tell whether the event was used up.
  virtual bool mouse(QMouseEvent& event);
  virtual bool key(QKeyEvent& event);
  virtual bool character(char16_t typed);
  virtual bool clickable() const;
  virtual void click(Point at);

  void characters(const QString& typed);
  Rect bounds() const { return {0, 0, look.at.width, look.at.height}; }
  Point twips(QPointF pixels) const;
  /// Fills with `back` if there is one.
  void paintBack(QPainter& painter) const;
  void paintBorder(QPainter& painter, const QColor& color) const;
  /// For the widgets that paint themselves from their palette.
  void applyPalette();

  Window& window_;

 private:
  void dispatch(Task task);
  bool pressButtonFor(char16_t typed);

  QWidget* widget_;
  Control* owner_ = nullptr;
};

template <class Widget>
class PeerOf : public Peer {
 public:
  PeerOf(Container& parent, const Look& look) : Peer(parent, new Widget, look) {}
  Widget* widget() const { return static_cast<Widget*>(Peer::widget()); }
};

template <class Derived>
Derived& peerOf(const Control& control) {
  return static_cast<Derived&>(control.peer());
}

inline const QColor kOutline(0x40, 0x46, 0x52);
inline const QColor kAccent(0x1F, 0x5F, 0xD0);

}  // namespace platform
