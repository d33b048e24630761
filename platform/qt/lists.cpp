/*
 * Runs list boxes and combo boxes on Qt's item widgets, which hold the rows themselves. A
 * control's calls go through its peer to the widget, while the peer's event filter sees user input
 * before Qt does and raises the control's handlers. Rows set by code, the selection and the look
 * all end in a repaint, and the list also tells its DrawnAhead object that what it prepared is out
 * of date. Sizes are in twips, except where Qt hands over pixels, and zoom converts between the
 * two.
 */
#include <QComboBox>
#include <QListWidget>
#include <QStyledItemDelegate>

#include "platform/qt/drawn_ahead.h"
#include "platform/qt/peer.h"
#include "platform/qt/typeset.h"
#include "platform/qt/window.h"
#include "platform/ui/controls.h"

namespace platform {
namespace {

// In twips: the space left of a row's text, and the height that the upper and lower borders take
// together.
constexpr int kIndent = 45, kBorders = 60;

class ListPeer : public PeerOf<QListWidget> {
 public:
  // The base constructor comes first, since every step here needs the widget. Nothing here needs
  // the owner, which is attached only after construction.
  ListPeer(Container& parent, const Look& look, ListOptions options)
      : PeerOf(parent, look), options_(options) {
    // A view does not own its delegate; this one is a child of the peer and goes with it.
    widget()->setItemDelegate(new RowPainter(*this));
    // Uniform sizes let the view measure one row for all. With several columns the rows differ by
    // a pixel through rounding, so each must be measured.
    widget()->setUniformItemSizes(options.columns == 1);
    widget()->setResizeMode(QListView::Adjust);
    widget()->setWrapping(options.columns > 1);
    widget()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(widget()->model(), &QAbstractItemModel::rowsInserted, this,
            [this] { offerScrolling(); });
    // A scroll area gets its mouse events on the viewport, while the base class filters the widget
    // itself.
    widget()->viewport()->installEventFilter(this);
    // A row shows its text and whether it is selected, and nothing of the focus.
    ahead_ = new DrawnAhead(
        *widget(), *parent.form().peer().widget(),
        [this] {
          return widgetFont(this->look.font, zoom()).pixelSize() * widget()->devicePixelRatioF();
        },
        DrawnAhead::Told::EveryChangeAndWhere);
    const QAbstractItemModel* rows = widget()->model();
    const auto changed = [this] { ahead_->changed(); };
    connect(rows, &QAbstractItemModel::rowsInserted, ahead_, changed);
    connect(rows, &QAbstractItemModel::rowsRemoved, ahead_, changed);
    connect(rows, &QAbstractItemModel::rowsMoved, ahead_, changed);
    connect(rows, &QAbstractItemModel::dataChanged, ahead_, changed);
    connect(rows, &QAbstractItemModel::layoutChanged, ahead_, changed);
    connect(rows, &QAbstractItemModel::modelReset, ahead_, changed);
    const QItemSelectionModel* selection = widget()->selectionModel();
    // Only rows whose selection changed are reported, so the drawings of the others can stay.
    connect(selection, &QItemSelectionModel::selectionChanged, ahead_,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
              QRegion where;
              for (const auto* rows : {&selected, &deselected}) {
                for (const QModelIndex& row : rows->indexes()) where += widget()->visualRect(row);
              }
              ahead_->changed(where);
            });
    connect(
        selection, &QItemSelectionModel::currentChanged, ahead_,
        [this](const QModelIndex& current, const QModelIndex& previous) {
          // An invalid index, as when there was no current row before, has an empty rectangle and
          // adds nothing.
          ahead_->changed(QRegion(widget()->visualRect(current)) + widget()->visualRect(previous));
        });
  }

  bool takesFocus() const override { return true; }
  // True even without a double-click handler, because a double click on the selected row chooses
  // it.
  bool takesDoubleClicks() const override { return true; }

  /// The rows have changed: all of them are painted again, wherever the focus is.
  void changed() {
    ahead_->changed();
    widget()->viewport()->update();
    window_.noteChange(Attention::Change::Content, this);
  }

  int rowHeight() const {
    if (options_.rowHeight > 0) return options_.rowHeight;
    // Without a height of its own, a row takes the line height, plus 20 twips unless the face is
    // Mono: a line of 240 gives 260, or 240 in Mono.
    return lineHeight(look.font) + (look.font.face == Face::Mono ? 0 : 20);
  }

  std::optional<int> selected() const {
    const auto items = widget()->selectedItems();
    return items.isEmpty() ? std::nullopt : std::optional(widget()->row(items.front()));
  }

  // Measures each row with the same paragraph, indent and alignment that the delegate paints with.
  // The two must change together, or the ink reported would not be the ink drawn.
  std::vector<Inscription> inscriptions() const override {
    std::vector<Inscription> rows;
    for (int i = 0; i < widget()->count(); ++i) {
      const QListWidgetItem* item = widget()->item(i);
      const QRect pixels = widget()->visualItemRect(item);
      // Item rectangles count from the viewport, inscriptions from the widget, which also has the
      // frame.
      const Point corner = twips(widget()->viewport()->mapToParent(pixels.topLeft()));
      const Point size = twips(QPointF(pixels.width(), pixels.height()));
      const Rect row{corner.x, corner.y, size.x, size.y};
      const Paragraph line = paragraph(item->text(), pixels.width());
      const std::optional<Rect> ink = line.ink({row.left + kIndent, row.top}, Align::MiddleLeft);
      // Rows meet one another, but the sides of the list show.
      const bool clear = keepsClear(ink, row.inset(kInkMargin, 0), false);
      const std::optional<Color> drawnIn =
          item->isSelected() ? std::optional(kWhite) : std::nullopt;
      rows.push_back({fromQt(item->text()), row, look.fore, line.fits(), ink, clear, drawnIn});
    }
    return rows;
  }

 private:
  // Measures and paints the rows for the view. It never calls the base class's paint, so no style
  // or focus mark is drawn.
  struct RowPainter : QStyledItemDelegate {
    explicit RowPainter(ListPeer& list) : QStyledItemDelegate(&list), list(list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
      const int columns = list.options_.columns;
      const double height = list.rowHeight() * list.zoom();
      // With one column the width is nominal, as the view stretches its rows to its own width.
      if (columns == 1) return {1, static_cast<int>(height)};
      // Rounding errors must not add up, or the columns would break elsewhere at another zoom.
      const int rows = list.rowsPerColumn(), rank = index.row() % rows;
      // The toolkit starts a new column before a row that would reach the last line of pixels,
      // which a list as high as its rows gives them: the last row of a column leaves it free.
      const int room = list.widget()->viewport()->height() - 1;
      // Heights are differences between rounded lines, not rounded heights. With 3 rows of 16.5
      // pixels and a viewport of 50, the lines fall at 0, 16, 33 and 49, giving heights of 16, 17
      // and 16. In a viewport of 49 the last line moves up to 48, and that row gets 15. The last
      // row keeps at least one pixel however little room there is.
      const auto below = [&](int above) {  // The line under that many rows of the column.
        const int line = static_cast<int>(above * height);
        if (above < rows) return line;
        return std::max(std::min(line, room), static_cast<int>((above - 1) * height) + 1);
      };
      // Two pixels are held back and the division rounds down, so the columns together never
      // exceed the viewport: 302 pixels in 3 columns give 100 each.
      return {(list.widget()->maximumViewportSize().width() - 2) / columns,
              below(rank + 1) - below(rank)};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
      const bool selected = option.state & QStyle::State_Selected;
      painter->save();
      painter->setClipRect(option.rect, Qt::IntersectClip);
      if (selected) painter->fillRect(option.rect, toQt(kNavy));
      // The translation is in pixels and must come before the scaling, after which the painter
      // works in twips.
      painter->translate(option.rect.topLeft());
      painter->scale(list.zoom(), list.zoom());
      list.paragraph(index.data().toString(), option.rect.width())
          .draw(*painter, {kIndent, 0}, Align::MiddleLeft,
                toQt(selected ? kWhite : list.look.fore));
      painter->restore();
    }

    ListPeer& list;
  };

  ListBox& list() const { return static_cast<ListBox&>(*owner()); }

  // A list without a border gives all its height to the rows.
  int rowsPerColumn() const {
    const int borders = look.border.value_or(true) ? kBorders : 0;
    // At least 1, because sizeHint divides by it. A bordered list 1060 high with rows of 250 holds
    // (1060 - 60) / 250 = 4.
    return std::max((look.at.height - borders) / rowHeight(), 1);
  }

  // A scroll bar that is merely allowed already takes its room from the columns.
  void offerScrolling() {
    // Three columns of 10 rows hold 30, so the 31st row brings the bar. A single column never gets
    // a horizontal one.
    const bool overflows =
        options_.columns > 1 && widget()->count() > options_.columns * rowsPerColumn();
    widget()->setHorizontalScrollBarPolicy(overflows ? Qt::ScrollBarAsNeeded
                                                     : Qt::ScrollBarAlwaysOff);
  }

  // Takes the width in pixels and turns it into twips before the indent comes off: 345 pixels at a
  // zoom of 0.5 are 690 twips, which leaves 645 for text.
  Paragraph paragraph(const QString& text, int pixels) const {
    const Size box{qRound(pixels / zoom()) - kIndent, rowHeight()};
    return {fromQt(text), look.font, box, Paragraph::Wrap::None};
  }

  bool paintsItself() const override { return false; }

  // The rows look the same with or without the focus: only the border shows it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool focus = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    if (!focus || watched != widget()) return Peer::eventFilter(watched, event);
    const QRect whole = widget()->rect();
    const int edge = widget()->frameWidth();
    // Repaints just the ring of the frame. Returning true then keeps the view's own focus
    // handling, which would repaint every row, from running.
    widget()->update(QRegion(whole) - QRegion(whole.adjusted(edge, edge, -edge, -edge)));
    return true;
  }

  // The frame and the scroll bar change the viewport's size, so both are settled before the rows
  // are laid out again. That layout also picks up a new font or zoom through sizeHint.
  void restyle() override {
    applyPalette();
    widget()->setFrameShape(look.border.value_or(true) ? QFrame::StyledPanel : QFrame::NoFrame);
    offerScrolling();
    widget()->doItemsLayout();
    ahead_->changed();
  }

  // The view never sees the mouse, so a handler is free to change the rows.
  bool mouse(QMouseEvent& event) override {
    const bool second = event.type() == QEvent::MouseButtonDblClick;
    if (event.type() != QEvent::MouseButtonPress && !second) return true;
    widget()->setFocus();
    // Mapped from the screen, because the event may have come through the widget or its viewport.
    const QPoint at = widget()->viewport()->mapFromGlobal(event.globalPosition().toPoint());
    const int row = widget()->indexAt(at).row();
    if (row < 0) {
      // Below the last row a single press does nothing, and the selection stays.
      if (second) raise(list().onDoubleClick);
      return true;
    }
    // Must be worked out before select, which makes this row the selected one. A double click on
    // row 3 chooses it if it was selected already, as its first press normally sees to; otherwise
    // it counts as a selection.
    const bool chosen = second && selected() == row;
    list().select(row);
    raise(chosen ? list().onChoose : list().onSelect, row);
    return true;
  }

  bool key(QKeyEvent& event) override {
    if (Peer::key(event)) return true;
    const int code = event.key();
    // Qt numbers Home, End, the four arrows, Page Up and Page Down in one unbroken run.
    if (code < Qt::Key_Home || code > Qt::Key_PageDown) return false;
    const auto before = selected();
    if (before) {
      // Calling event directly passes by the event filters, which would otherwise bring the key
      // back here.
      static_cast<QObject*>(widget())->event(&event);
    } else {
      // With nothing selected, End goes to the last row and the other keys to the first. In an
      // empty list neither exists, so nothing is selected or raised.
      list().select(code == Qt::Key_End ? list().count() - 1 : 0);
    }
    if (const auto row = selected(); row && row != before) raise(list().onSelect, *row);
    return true;
  }

  bool character(char16_t typed) override {
    // Enter chooses the selected row first; if that is not taken, it goes on to the base class's
    // handlers and the default button.
    if (const auto row = selected(); typed == kEnter && row && raise(list().onChoose, *row)) {
      return true;
    }
    // A letter must not make the view jump to a row.
    return Peer::character(typed) || (typed != kEnter && typed != kEscape);
  }

  ListOptions options_;
  DrawnAhead* ahead_;
};

class ComboPeer : public PeerOf<QComboBox> {
 public:
  ComboPeer(Container& parent, const Look& look, ComboBox::Entry entry) : PeerOf(parent, look) {
    widget()->setEditable(entry == ComboBox::Entry::Editable);
    widget()->setInsertPolicy(QComboBox::NoInsert);
    // Qt sends activated only for a choice by the user, so selecting a row from code raises no
    // onSelect.
    connect(widget(), &QComboBox::activated, this, [this](int row) {
      if (live()) raise(static_cast<ComboBox&>(*owner()).onSelect, row);
    });
  }

  bool takesFocus() const override { return true; }
  Text text() const override { return fromQt(widget()->currentText()); }
  // Unless the box is editable, Qt selects the row with this text and changes nothing if there is
  // none.
  void setText(TextView text) override { widget()->setCurrentText(toQt(text)); }

  std::vector<Inscription> inscriptions() const override {
    // A square as high as the box is left out for the arrow: 2000 by 300 leaves 1700 for text.
    const Size box{look.at.width - look.at.height, look.at.height};
    const Paragraph line(text(), look.font, box, Paragraph::Wrap::None);
    return {{text(), bounds(), look.fore, line.fits() && line.font() == look.font}};
  }

 private:
  bool paintsItself() const override { return false; }
  bool mouse(QMouseEvent&) override { return false; }

  void restyle() override {
    applyPalette();
    widget()->setFont(widgetFont(look.font, zoom()));
  }
};

QListWidget& rowsOf(const ListBox& list) {
  return *peerOf<ListPeer>(list).widget();
}
QComboBox& rowsOf(const ComboBox& combo) {
  return *peerOf<ComboPeer>(combo).widget();
}

}  // namespace

ListBox::ListBox(Container& parent, const Look& look, ListOptions options)
    : Control(parent.form(), Kind::List, new ListPeer(parent, look, options)) {}

int ListBox::count() const {
  return rowsOf(*this).count();
}

Text ListBox::row(int index) const {
  const QListWidgetItem* item = rowsOf(*this).item(index);
  return item ? fromQt(item->text()) : Text();
}

void ListBox::setRow(int index, TextView text) {
  if (index < 0) return;
  while (count() <= index) rowsOf(*this).addItem(QString());
  rowsOf(*this).item(index)->setText(toQt(text));
  peerOf<ListPeer>(*this).changed();
}

void ListBox::setRows(const std::vector<Text>& rows) {
  rowsOf(*this).clear();
  for (const Text& text : rows) rowsOf(*this).addItem(toQt(text));
  peerOf<ListPeer>(*this).changed();
}

void ListBox::remove(int index) {
  // Deselects first, since Qt would otherwise move the selection to a neighbour of the removed
  // row.
  if (selected() == index) select(std::nullopt);
  // takeItem hands the item over to the caller, and gives null for an index out of range, which
  // delete ignores.
  delete rowsOf(*this).takeItem(index);
  peerOf<ListPeer>(*this).changed();
}

std::optional<int> ListBox::selected() const {
  return peerOf<ListPeer>(*this).selected();
}

void ListBox::select(std::optional<int> index) {
  // Row -1 is no row, so an empty index clears the selection. No onSelect is raised here; the
  // mouse and key handlers do that themselves.
  rowsOf(*this).setCurrentRow(index.value_or(-1), QItemSelectionModel::ClearAndSelect);
}

int ListBox::heightFor(int rows) const {
  // The reverse of rowsPerColumn for a bordered list: 4 rows of 250 need 1060.
  return rows * peerOf<ListPeer>(*this).rowHeight() + kBorders;
}

ComboBox::ComboBox(Container& parent, const Look& look, Entry entry)
    : Control(parent.form(), Kind::Combo, new ComboPeer(parent, look, entry)) {}

void ComboBox::setRows(const std::vector<Text>& rows) {
  rowsOf(*this).clear();
  for (const Text& text : rows) rowsOf(*this).addItem(toQt(text));
  peer().window().noteChange(Attention::Change::Content, &peer());
}

std::optional<int> ComboBox::selected() const {
  const int index = rowsOf(*this).currentIndex();
  return index < 0 ? std::nullopt : std::optional(index);
}

void ComboBox::select(int index) {
  rowsOf(*this).setCurrentIndex(index);
}

}  // namespace platform
