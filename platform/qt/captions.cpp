// The controls that only show a caption or an outline.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/peer.h"
#include "platform/ui/controls.h"

namespace platform {
namespace {

const QColor kButtonFace(0xF1, 0xF3, 0xF7);
constexpr int kFocusedEdge = 36;
constexpr Color kDisabledText = rgb(0x8A8F99);

void tellWidget(QLabel& label, const QString& text) {
  label.setText(text);
}
// Qt takes a single & in a title or a button's text as the mark of a shortcut key; doubled, it
// stands for itself, so "A & B" is passed as "A && B".
void tellWidget(QGroupBox& frame, QString text) {
  frame.setTitle(text.replace("&", "&&"));
}
void tellWidget(QAbstractButton& button, QString text) {
  button.setText(text.replace("&", "&&"));
}

// The widget is told its caption for the sake of screen readers, but we lay it out and draw it.
template <class Widget>
class CaptionPeer : public PeerOf<Widget> {
 public:
  using PeerOf<Widget>::PeerOf;

  void setText(TextView text) override {
    Peer::setText(text);
    tellWidget(*this->widget(), toQt(text));
  }

  std::vector<Inscription> inscriptions() const override {
    // Measured with the same box, paragraph and alignment that paintCaption draws with, so the
    // report matches the screen. Without a visible edge, the bounds serve instead and the flag
    // says so.
    const Rect box = captionBox();
    const Paragraph caption = paragraph();
    const std::optional<Rect> ink = caption.ink({box.left, box.top}, captionAlign());
    const std::optional<Rect> edge = outline();
    return {{this->look.text, box, this->look.fore, caption.fits(), ink,
             keepsClear(ink, edge.value_or(this->bounds()), edge.has_value()), drawnIn()}};
  }

 protected:
  virtual Rect captionBox() const = 0;
  virtual Align captionAlign() const { return this->look.align; }
  /// The edge that the user sees around the caption, if there is one.
  virtual std::optional<Rect> outline() const {
    const bool shows = this->look.back || this->look.border.value_or(false);
    return shows ? std::optional(this->bounds()) : std::nullopt;
  }
  // Read only when the caption is laid out and not part of what paragraph compares, so it has to
  // stay the same for the life of the peer.
  virtual Paragraph::Wrap wrap() const { return Paragraph::Wrap::Words; }
  virtual std::optional<Color> drawnIn() const { return std::nullopt; }
  bool opaque() const override { return this->look.back.has_value(); }

  void paintCaption(QPainter& painter, const QColor& color) const {
    paragraph().draw(painter, {captionBox().left, captionBox().top}, captionAlign(), color);
  }

 private:
  struct Layout {
    Text text;
    Font font;
    Size box;
    Paragraph paragraph;
  };

  // Laid out again only when what it depends on has changed, not at every paint.
  const Paragraph& paragraph() const {
    // Only the size counts: place, alignment and colour are given at drawing, so moving the box or
    // recolouring the caption costs no new layout.
    const Rect box = captionBox();
    const Size size{box.width, box.height};
    const Look& look = this->look;
    if (!layout_ || layout_->text != look.text || layout_->font != look.font ||
        layout_->box != size) {
      layout_.emplace(look.text, look.font, size, Paragraph(look.text, look.font, size, wrap()));
    }
    return layout_->paragraph;
  }

  mutable std::optional<Layout> layout_;
};

class LabelPeer : public CaptionPeer<QLabel> {
 public:
  LabelPeer(Container& parent, const Look& look) : CaptionPeer(parent, look) {
    // Otherwise QLabel would guess the format and could take a caption with tags for rich text.
    widget()->setTextFormat(Qt::PlainText);
  }

 private:
  Rect captionBox() const override {
    // Fixed-pitch text starts at the very corner: boxes are laid over it by counting cells.
    const bool padded = look.border.value_or(false) && look.font.face != Face::Mono;
    // The side margin shrinks on narrow labels: 600 wide gives 30, and 900 or more gives 45.
    return padded ? bounds().inset(std::min(45, look.at.width / 20), 15) : bounds();
  }

  void paint(QPainter& painter) override {
    paintBack(painter);
    if (look.border.value_or(false)) paintBorder(painter, kOutline);
    paintCaption(painter, toQt(look.fore));
  }
};

class FramePeer : public CaptionPeer<QGroupBox> {
 public:
  using CaptionPeer::CaptionPeer;

 private:
  // One line high, matching the wrap of None, with 105 left free on both sides.
  Rect captionBox() const override { return {105, 45, look.at.width - 210, lineHeight(look.font)}; }
  std::optional<Rect> outline() const override {
    // A frame has a border unless its look says otherwise, whereas the base class assumes none.
    // paint uses the same default and must go on agreeing with this.
    const bool shows = look.back || look.border.value_or(true);
    return shows ? std::optional(bounds()) : std::nullopt;
  }
  Paragraph::Wrap wrap() const override { return Paragraph::Wrap::None; }

  void paint(QPainter& painter) override {
    paintBack(painter);
    if (look.border.value_or(true)) paintBorder(painter, kOutline);
    paintCaption(painter, toQt(look.fore));
  }
};

template <class Widget>
class PressablePeer : public CaptionPeer<Widget> {
 public:
  PressablePeer(Container& parent, const Look& look) : CaptionPeer<Widget>(parent, look) {
    // Makes Qt repaint the widget when the mouse enters or leaves, which the shading under the
    // mouse depends on.
    this->widget()->setAttribute(Qt::WA_Hover);
    QObject::connect(this->widget(), &Widget::clicked, this, [this] {
      if (this->live()) this->raise(this->owner()->onClick);
    });
  }

  bool takesFocus() const override { return true; }

 protected:
  /// The second half of a double click presses again, unless `onDoubleClick` takes it.
  bool mouse(QMouseEvent& event) override {
    return event.type() == QEvent::MouseButtonDblClick && this->raise(this->owner()->onDoubleClick);
  }
  QColor ink() const { return toQt(drawnIn().value_or(this->look.fore)); }
  // Empty while the widget is enabled, and then ink falls back to look.fore. The inscriptions
  // carry both colours.
  std::optional<Color> drawnIn() const override {
    return this->widget()->isEnabled() ? std::nullopt : std::optional(kDisabledText);
  }
};

class ButtonPeer : public PressablePeer<QPushButton> {
 public:
  using PressablePeer::PressablePeer;

 private:
  Rect captionBox() const override { return bounds().inset(std::min(60, look.at.width / 15), 15); }
  Align captionAlign() const override { return Align::Middle; }
  // Reported at its thickest even without the focus, so that a caption judged clear of it stays
  // clear when the focus comes. The line's middle runs 36 / 2 + 4 = 22 inside the bounds and its
  // outer rim 4, as with the thin edge: 14 / 2 + 4 = 11, less 7.
  std::optional<Rect> outline() const override { return outlineFor(kFocusedEdge); }
  /// Where the rounded outline runs when it is drawn that thick.
  Rect outlineFor(int edge) const { return bounds().inset(edge / 2 + 4, edge / 2 + 4); }
  // Its corners are round.
  bool opaque() const override { return false; }

  bool character(char16_t typed) override {
    return (typed == kEnter && raise(owner()->onClick)) || Peer::character(typed);
  }

  void paint(QPainter& painter) override {
    const QPushButton& button = *widget();
    QColor face = look.back ? toQt(*look.back) : kButtonFace;
    // The pressed shade is tested first, because a button held down normally has the mouse over it
    // too.
    if (button.isDown()) {
      face = face.darker(125);
    } else if (!button.isEnabled() || button.underMouse()) {
      face = face.darker(108);
    }
    const int edge = button.hasFocus() ? kFocusedEdge : 14;
    const QColor outline = !button.isEnabled() ? toQt(kDisabledText)
                           : button.hasFocus() ? kAccent
                                               : kOutline;
    painter.setPen(QPen(outline, edge));
    painter.setBrush(face);
    painter.drawRoundedRect(toQt(outlineFor(edge)), 60, 60);
    paintCaption(painter, ink());
  }
};

class OptionPeer : public PressablePeer<QRadioButton> {
 public:
  using PressablePeer::PressablePeer;

 private:
  // The ring reaches 135 + 95 plus half its thickest pen, 245 in all, which keeps it clear of the
  // caption at 300.
  Rect captionBox() const override { return {300, 0, look.at.width - 300, look.at.height}; }
  Align captionAlign() const override { return Align::MiddleLeft; }

  void paint(QPainter& painter) override {
    paintBack(painter);
    const QPointF centre(135, look.at.height / 2.0);
    painter.setPen(widget()->hasFocus() ? QPen(kAccent, 30) : QPen(kOutline, 15));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, 95, 95);
    if (widget()->isChecked()) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(kAccent);
      painter.drawEllipse(centre, 55, 55);
    }
    paintCaption(painter, ink());
  }
};

class ShapePeer : public PeerOf<QWidget> {
 public:
  ShapePeer(Container& parent, const Look& look, int width)
      : PeerOf(parent, look), pen_(width * kTwipsPerPixel) {
    // Clicks go through to whatever lies under the shape.
    widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 private:
  void paint(QPainter& painter) override {
    painter.setPen(QPen(toQt(look.fore), pen_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    if (look.back) painter.setBrush(toQt(*look.back));
    // A pen is centred on the path, so half its width is taken off: 2 pixels are 30 twips, inset
    // by 15.
    painter.drawRect(toQt(bounds().inset(pen_ / 2, pen_ / 2)));
  }

  int pen_;
};

class LinePeer : public PeerOf<QWidget> {
 public:
  // The box is widened by a whole pen width on each side, which gives a level line a height and
  // its round caps room. paint takes the same amount off again.
  LinePeer(Container& parent, Point from, Point to, Color color, int pen)
      : PeerOf(parent, {.at = Rect::between(from, to).inset(-pen, -pen), .fore = color}),
        pen_(pen),
        rising_((from.x < to.x) != (from.y < to.y)) {
    widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 private:
  void paint(QPainter& painter) override {
    const QRectF box = toQt(bounds().inset(pen_, pen_));
    painter.setPen(QPen(toQt(look.fore), pen_, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(rising_ ? QLineF(box.bottomLeft(), box.topRight())
                             : QLineF(box.topLeft(), box.bottomRight()));
  }

  int pen_;
  // True if the line climbs to the right, y growing downwards: from (0, 100) to (50, 0) x grows
  // and y does not, so it runs from bottom left to top right.
  bool rising_;
};

}  // namespace

Label::Label(Container& parent, const Look& look)
    : Control(parent.form(), Kind::Label, new LabelPeer(parent, look)) {}

Frame::Frame(Container& parent, const Look& look)
    : Container(parent.form(), Kind::Frame, new FramePeer(parent, look)) {}

Button::Button(Container& parent, const Look& look, Role role)
    : Control(parent.form(), Kind::Button, new ButtonPeer(parent, look)), role_(role) {}

OptionButton::OptionButton(Container& parent, const Look& look)
    : Control(parent.form(), Kind::Option, new OptionPeer(parent, look)) {}

bool OptionButton::selected() const {
  // The radio button itself holds the state; by Qt's default, checking one unchecks the others
  // with the same parent widget.
  return peerOf<OptionPeer>(*this).widget()->isChecked();
}

void OptionButton::select() {
  // Checking from code emits no clicked signal, so onClick is not raised.
  peerOf<OptionPeer>(*this).widget()->setChecked(true);
}

Shape::Shape(Container& parent, const Look& look, int width)
    : Control(parent.form(), Kind::Shape, new ShapePeer(parent, look, width)) {}

// The width comes in pixels and the peer works in twips, so it is converted before the box is
// derived from it.
Line::Line(Container& parent, Point from, Point to, Color color, int width)
    : Control(parent.form(), Kind::Shape,
              new LinePeer(parent, from, to, color, width * kTwipsPerPixel)) {}

}  // namespace platform
