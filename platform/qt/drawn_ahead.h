#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QImage>
#include <functional>

namespace platform {

/// Keeps a picture of the viewport of a scroll area whose letters are larger than the toolkit
/// keeps, drawn while the area is hidden, when its form shows, once the paints that wait are done.
/// The paint that shows the area then copies the picture, which is what painting the viewport
/// would give, where filling every letter from its outline would take most of a click. Drawing
/// takes about as long, so it waits for the showing of a form, which may take longer than a click.
class DrawnAhead : public QObject {
 public:
  /// What the area tells of the changes of its viewport's pixels, besides those of its size,
  /// place, scroll, palette, font and enabled state, which are compared.
  enum class Told {
    /// Changes of content, which drop the picture. Others, such as a caret's blinking, come
    /// with the focus, which is compared too.
    Content,
    /// Every change, with where it falls. The paints that show them are then copied into the
    /// picture, which is whole again once they have covered every change.
    EveryChangeAndWhere,
  };

  /// `letterPixels` is the size of the area's letters in the device's pixels.
  DrawnAhead(QAbstractScrollArea& area, QWidget& form, std::function<double()> letterPixels,
             Told told);

  /// What the viewport shows has changed.
  void changed() { stale_ = QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); }
  /// What the viewport shows has changed within `where`, in its own coordinates.
  void changed(const QRegion& where) { stale_ += where; }
  /// Whether the picture is the viewport's as it stands.
  bool ready() const { return !picture_.isNull() && stale_.isEmpty() && drawnIn_ == state(); }

 private:
  /// What the viewport's pixels depend on, besides its content.
  struct State {
    QPoint at;  ///< In the window, whose pixels are the device's.
    QSize size;
    QPoint scroll;
    qreal pixelRatio;
    QImage::Format format;
    qint64 palette, viewportPalette;
    QFont font;
    bool focus, enabled;
    bool operator==(const State&) const = default;
  };

  State state() const;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void customEvent(QEvent* event) override;
  void drawLater();
  void draw();
  /// Paints the event from the picture, if it is still the viewport's and the paint goes to the
  /// screen.
  bool copy(const QPaintEvent& event);
  /// Whether the viewport's paints go to the screen, where the window has the viewport.
  bool paintsOnScreen() const;
  /// Lets the area paint the event, and copies what it painted into the picture.
  void keep(QPaintEvent& event);

  QAbstractScrollArea& area_;
  /// Events come to them while the area is being destroyed.
  const QWidget* const viewport_;
  const QWidget* const form_;
  std::function<double()> letterPixels_;
  const Told told_;
  /// The window's pixels up to the viewport's far corner, of which the viewport's are kept.
  QImage picture_;
  State drawnIn_{};
  /// Where the viewport's pixels may differ from the picture's, in its own coordinates.
  QRegion stale_;
  bool due_ = false, keeping_ = false;
};

}  // namespace platform
