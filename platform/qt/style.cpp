/*
 * Gives the application one flat look for the parts that Qt's widgets draw themselves, as a proxy
 * over Fusion with a palette, font and click timing to match. The overrides that measure or draw
 * first look for the Window that holds the widget, since its zoom and hairline give the sizes;
 * without one they fall back to Fusion. Style hints and element rectangles need no window. The
 * look takes effect once `installStyle` has run.
 */
#include <QApplication>
#include <QProxyStyle>
#include <QStyleOption>

#include "platform/qt/peer.h"
#include "platform/qt/window.h"

namespace platform {
namespace {

// Starts with the widget itself and climbs its parents. A null widget gives null as well, so
// callers must check the result.
const Window* windowOf(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    if (const auto* window = dynamic_cast<const Window*>(widget)) return window;
  }
  return nullptr;
}

// For the parts that widgets draw themselves: edit boxes, scroll bars, menus.
class FlatStyle : public QProxyStyle {
 public:
  FlatStyle() : QProxyStyle("Fusion") {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (const Window* window = windowOf(widget)) {
      switch (metric) {
        // 210 twips at the window's zoom, so 21 pixels at 0.1 pixel per twip.
        case PM_ScrollBarExtent: return qRound(210 * window->zoom());
        case PM_DefaultFrameWidth: return window->hairline();
        case PM_TextCursorWidth: return window->hairline();
        default: break;
      }
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* result) const override {
    switch (hint) {
      case SH_LineEdit_PasswordCharacter: return '*';
      case SH_MenuBar_AltKeyNavigation:
      case SH_UnderlineShortcut: return 1;
      case SH_ComboBox_Popup:
      case SH_EtchDisabledText:
      case SH_Widget_Animation_Duration: return 0;
      default: return QProxyStyle::styleHint(hint, option, widget, result);
    }
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override {
    const Window* window = windowOf(widget);
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    if (!window || (type != CT_MenuBarItem && type != CT_MenuItem)) return size;
    // Menu entries get extra width, but a set height whatever their contents: at a zoom of 0.1,
    // one of 60 by 18 pixels becomes 81 by 35.
    return {size.width() + qRound(210 * window->zoom()), qRound(350 * window->zoom())};
  }

  QRect subElementRect(SubElement element, const QStyleOption* option,
                       const QWidget* widget) const override {
    // The whole of an option button is its target, not only the text that Qt believes it has.
    if (element == SE_LineEditContents || element == SE_RadioButtonClickRect ||
        element == SE_PushButtonBevel) {
      // For an edit box this leaves out the frame's own inset, so the text margins that its peer
      // sets count from the widget's edge.
      return option->rect;
    }
    return QProxyStyle::subElementRect(element, option, widget);
  }

  // Fusion draws the thumb lighter than its groove, nearly as white as the rows beside it, so
  // that the grey groove passes for a thumb at the other end, and its arrows at one size on any
  // screen. The thumb is drawn dark on a light groove instead, and the arrows as large as the bar.
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    const Window* window = windowOf(widget);
    if (control != CC_ScrollBar || !bar || !window) {
      return QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    for (const SubControl end : {SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
      drawArrowButton(*bar, end, subControlRect(control, bar, end, widget), *painter, *window);
    }
    const QRect groove = subControlRect(control, bar, SC_ScrollBarGroove, widget);
    painter->fillRect(groove, bar->palette.button());
    // With nothing to scroll, the groove stays empty and has no thumb.
    if (bar->maximum <= bar->minimum) return;
    // State_Sunken tells that some part of the bar is pressed, and the active subcontrols tell
    // which, so pressing an arrow does not darken the thumb.
    const bool held = bar->state & State_Sunken && bar->activeSubControls & SC_ScrollBarSlider;
    const int margin = window->hairline() * 2;
    const QRect thumb = subControlRect(control, bar, SC_ScrollBarSlider, widget);
    painter->fillRect(bar->orientation == Qt::Vertical ? thumb.adjusted(margin, 0, -margin, 0)
                                                       : thumb.adjusted(0, margin, 0, -margin),
                      held ? kOutline : kOutline.lighter(250));
  }

  // A button at one end of a scroll bar, with a triangle half as wide as the bar pointing out.
  static void drawArrowButton(const QStyleOptionSlider& bar, SubControl end, const QRect& box,
                              QPainter& painter, const Window& window) {
    if (box.isEmpty()) return;
    const bool pressed = bar.state & State_Sunken && bar.activeSubControls & end;
    painter.fillRect(box, pressed ? bar.palette.mid() : bar.palette.button());
    drawFlatBorder(painter, box, kOutline, window.hairline());
    const bool vertical = bar.orientation == Qt::Vertical;
    // In a box whose shorter side is 16 pixels, `across` is 4 and `along` is 2 at the far end.
    // That gives (-4, -2), (4, -2) and (0, 2) about the centre: a tip pointing down, or right once
    // `at` swaps the axes for a horizontal bar. At the near end `along` is -2 and the tip turns
    // round.
    const qreal across = std::min(box.width(), box.height()) / 4.0;
    const qreal along = (end == SC_ScrollBarAddLine ? 1 : -1) * across / 2;
    const QPointF centre = QRectF(box).center();
    const auto at = [&](qreal x, qreal y) {
      return centre + (vertical ? QPointF(x, y) : QPointF(y, x));
    };
    const QPointF triangle[] = {at(-across, -along), at(across, -along), at(0, along)};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(bar.state & State_Enabled ? kOutline : kOutline.lighter(250));
    painter.drawPolygon(triangle, 3);
    painter.restore();
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const Window* window = windowOf(widget);
    if (!frame || !window || (element != PE_PanelLineEdit && element != PE_Frame)) {
      return QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    if (element == PE_PanelLineEdit) painter->fillRect(option->rect, option->palette.base());
    // A line edit without a frame has a line width of 0: it still gets its background, but no
    // border.
    if (element == PE_Frame || frame->lineWidth > 0) {
      const bool focused = option->state & State_HasFocus;
      drawFlatBorder(*painter, option->rect, focused ? kAccent : kOutline, window->hairline());
    }
  }
};

}  // namespace

void installStyle() {
  QApplication::setStyle(new FlatStyle);
  const QColor chrome(0xEC, 0xEE, 0xF2);
  QPalette palette(chrome, chrome);
  palette.setColor(QPalette::Highlight, kAccent);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  QApplication::setPalette(palette);
  QApplication::setFont(widgetFont(sans(9.75), 1.0 / kTwipsPerPixel));
  // A steady caret lets the program sleep; a child's double click is slow.
  QApplication::setCursorFlashTime(0);
  // This can only lengthen the interval: a system set to a slower double click keeps its own.
  QApplication::setDoubleClickInterval(
      std::max(QApplication::doubleClickInterval(), static_cast<int>(kDoubleClickTime.count())));
}

// The strips lie inside the box: with y 10, height 20 and width 2, the lower one covers rows 28
// and 29. The corners are filled twice, so a translucent colour would show more strongly there.
void drawFlatBorder(QPainter& painter, const QRect& box, const QColor& color, int width) {
  painter.fillRect(box.x(), box.y(), box.width(), width, color);
  painter.fillRect(box.x(), box.y() + box.height() - width, box.width(), width, color);
  painter.fillRect(box.x(), box.y(), width, box.height(), color);
  painter.fillRect(box.x() + box.width() - width, box.y(), width, box.height(), color);
}

}  // namespace platform
