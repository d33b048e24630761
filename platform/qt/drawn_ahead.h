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
  /// `letterPixels` is the size of the area's letters in the device's pixels.
  DrawnAhead(QAbstractScrollArea& area, QWidget& form, std::function<double()> letterPixels);

  /// What the viewport shows has changed otherwise than by its size, place, scroll, palette,
  /// font, focus or enabled state, which are compared.
  void changed() { drawnIn_ = {}; }
  /// Whether the picture is the viewport's as it stands.
  bool ready() const { return !picture_.isNull() && drawnIn_ == state(); }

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

  QAbstractScrollArea& area_;
  /// Events come to them while the area is being destroyed.
  const QWidget* const viewport_;
  const QWidget* const form_;
  std::function<double()> letterPixels_;
  QImage picture_;
  State drawnIn_{};
  bool due_ = false;
};

}  // namespace platform
