/*
 * Puts text boxes on Qt's line edit and text edit, and gives both one set of typing rules. Typed
 * and pasted characters pass through `character`, which applies the box's filter, key handler and
 * lock, and then `type`, which applies the length limit and calls the widget's own insert or
 * erase. A program that types through the TextBox enters at `type` and skips the first of these
 * steps. `onChange` is raised after a user's edit, found by comparing the text before and after,
 * and not when a program sets the text.
 */
#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTextBlockFormat>
#include <QTextEdit>
#include <utility>

#include "platform/qt/drawn_ahead.h"
#include "platform/qt/peer.h"
#include "platform/qt/typeset.h"
#include "platform/qt/window.h"
#include "platform/ui/controls.h"

namespace platform {
namespace {

constexpr int kPadding = 45, kTabStop = 1440;

Qt::Alignment horizontal(Align align) {
  if (align == Align::Centre || align == Align::Middle) return Qt::AlignHCenter;
  return align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
}

// Whatever way a character comes, it reaches the widget through `character` and no other.
class EditPeer : public Peer {
 public:
  EditPeer(Container& parent, QWidget* widget, const Look& look, TextBoxOptions options)
      : Peer(parent, widget, look), options(options) {}

  bool takesFocus() const override {
    // A locked box takes the focus only if it has a scroll bar or a handler waiting for keys.
    return !options.locked || options.scrollBar || owner()->onKey || owner()->onEnter;
  }

  void type(char16_t typed) {
    if (typed == kBackspace) return erase();
    const bool newLine = typed == kEnter && options.multiLine;
    if (typed < u' ' && !newLine) return;
    // The selection is about to be replaced, so it does not count: with a limit of 5, five letters
    // of which two are selected give 5 - 2 = 3, and the new one goes in. A limit of 0 means none.
    if (options.maxLength > 0 && length(text()) - selectionLength() >= options.maxLength) return;
    insert(typed);
  }

  virtual void setCaret(int position) = 0;

  TextBoxOptions options;

 protected:
  virtual void insert(char16_t typed) = 0;
  virtual void erase() = 0;
  virtual int selectionLength() const = 0;

  bool bordered() const { return look.border.value_or(true); }
  bool paintsItself() const override { return false; }

 private:
  TextBox& box() const { return static_cast<TextBox&>(*owner()); }

  bool mouse(QMouseEvent& event) override {
    // Returning true keeps the event from the widget, so a click cannot move the caret away from
    // the end of an append-only box.
    return Peer::mouse(event) || options.appendOnly || !takesFocus();
  }

  bool key(QKeyEvent& event) override {
    if (event.matches(QKeySequence::Paste)) {
      // The carriage returns go first, so "a\r\nb" pastes as three characters: a, then an Enter
      // or, in a single-line box, a space, then b. They are then handled like typed ones, with
      // filter and length limit.
      QString pasted = QGuiApplication::clipboard()->text().left(20000).remove(u'\r');
      pasted.replace(u'\n', options.multiLine ? QChar(kEnter) : QChar(u' ')).replace(u'\t', u' ');
      characters(pasted.removeIf([](QChar each) { return each != kEnter && !each.isPrint(); }));
      return true;
    }
    if (Peer::key(event)) return true;
    const int code = event.key();
    if (code == Qt::Key_Tab || code == Qt::Key_Backtab) return false;
    if (code == Qt::Key_Return || code == Qt::Key_Enter || code == Qt::Key_Escape) return false;
    if (options.appendOnly || event.matches(QKeySequence::Undo)) return true;
    // The widget would enter a letter typed with Alt, unseen by the filter.
    if (!event.text().isEmpty() && event.text().front().category() != QChar::Other_Control) {
      return true;
    }

    // Moving the caret, selecting, Delete and Cut are the widget's own.
    const Text before = text();
    // Calling `event` directly goes round the event filters; sending the event through the
    // application would bring it back here. The cast is needed because `event` is public in
    // QObject but protected in the widgets.
    static_cast<QObject*>(widget())->event(&event);
    // Raised last, because the handler may destroy the control.
    if (text() != before) raise(box().onChange);
    return true;
  }

  bool character(char16_t typed) override {
    const bool newLine = typed == kEnter && options.multiLine && !options.locked && !box().onEnter;
    if (typed == kEscape || (typed == kEnter && !newLine)) return Peer::character(typed);
    // The filter may change the character, or return 0 to drop it. Control characters, below the
    // space, skip it.
    if (typed >= u' ' && box().filter) typed = box().filter(typed);
    // `raise` is true whenever onKey is set, so the handler takes the place of typing: what it
    // wants in the box it has to put there itself, for instance with TextBox::type. A locked box
    // still reports its keys.
    if (typed == 0 || raise(box().onKey, typed) || options.locked) return true;
    const Text before = text();
    type(typed);
    if (text() != before) raise(box().onChange);
    return true;
  }
};

class SingleLinePeer : public EditPeer {
 public:
  SingleLinePeer(Container& parent, const Look& look, TextBoxOptions options)
      : EditPeer(parent, new QLineEdit, look, options) {
    if (options.masked) edit().setEchoMode(QLineEdit::Password);
    // The widget's own Tab handling would select everything, and the next letter replace it.
    connect(&edit(), &QLineEdit::selectionChanged, this, [this] {
      if (this->options.appendOnly) edit().end(false);
    });
  }

  Text text() const override { return fromQt(edit().text()); }
  void setText(TextView text) override {
    // The same text, with the caret already at its end, would be laid out again for nothing.
    const bool same = text == this->text() && !edit().hasSelectedText() &&
                      edit().cursorPosition() == length(text);
    if (same) return;
    edit().setText(toQt(text));
    // The font is worked out from the text shown, so new text needs the styling again.
    restyle();
    window_.noteChange(Attention::Change::Content, this);
  }
  void setCaret(int position) override { edit().setCursorPosition(position); }

  std::vector<Inscription> inscriptions() const override {
    // What the user types may scroll, but one line must fit in height.
    const bool fits = paragraph(options.locked ? shown() : u"i").fits();
    return {{shown(), bounds(), look.fore, fits}};
  }

 private:
  QLineEdit& edit() const { return static_cast<QLineEdit&>(*widget()); }
  Text shown() const { return fromQt(edit().displayText()); }
  // A narrow box gives up less: at 240 twips wide it pads 20 a side instead of 45.
  int padding() const { return bordered() ? std::min(kPadding, look.at.width / 12) : 0; }
  Paragraph paragraph(TextView text) const {
    return {
        text, look.font, {look.at.width - 2 * padding(), look.at.height}, Paragraph::Wrap::None};
  }

  void insert(char16_t typed) override {
    edit().insert(QChar(typed));
    restyle();
  }
  void erase() override {
    edit().backspace();
    restyle();
  }
  int selectionLength() const override { return edit().selectionLength(); }

  void restyle() override {
    const Text sample = shown();
    const Font font = paragraph(sample.empty() ? u"i" : sample).font();
    applyPalette();
    edit().setFont(widgetFont(font, zoom()));
    edit().setFrame(bordered());
    edit().setReadOnly(options.locked);
    // Has to follow setReadOnly, which switches input methods off for a locked box.
    edit().setAttribute(Qt::WA_InputMethodEnabled);
    edit().setAlignment(horizontal(look.align) | Qt::AlignVCenter);

    // The widget keeps two pixels on each side, and scrolls a full line to make room for its caret.
    constexpr int kOwnMargin = 2;
    // At a zoom of 0.1, 45 twips round to 5 pixels, of which the widget supplies 2 and the margin
    // 3. Without a border the margin is -2, which puts the letters right at the edge.
    const int side = qRound(padding() * zoom()) - kOwnMargin;
    const bool onCells = !bordered() && font.face == Face::Mono && look.align == Align::Left;
    // The text is centred vertically, so a bottom margin as high as the spare room lifts the line
    // to the top: a box of 300 twips with lines of 240 leaves 6 pixels at a zoom of 0.1.
    const int below = onCells ? qRound((look.at.height - lineHeight(font)) * zoom()) : 0;
    edit().setTextMargins(side, 0, onCells ? side - edit().fontMetrics().height() / 2 : side,
                          below);
  }
};

// Paints its letters in columns where the toolkit fills them from their outlines: the widget clips
// what it draws to the rectangle of its paint event, so each part paints one column.
class TextEdit : public QTextEdit {
 protected:
  void paintEvent(QPaintEvent* event) override {
    const qreal ratio = devicePixelRatio();
    const std::vector<QRect> columns =
        columnsAcross(event->rect(), font().pixelSize() * ratio, ratio);
    if (columns.size() == 1) return QTextEdit::paintEvent(event);
    for (const QRect& column : columns) {
      // The region to repaint may have gaps, so a column can miss it altogether.
      QPaintEvent part(event->region() & column);
      if (!part.region().isEmpty()) QTextEdit::paintEvent(&part);
    }
  }
};

class MultiLinePeer : public EditPeer {
 public:
  MultiLinePeer(Container& parent, const Look& look, TextBoxOptions options)
      : EditPeer(parent, new TextEdit, look, options) {
    edit().setAcceptRichText(false);
    edit().setUndoRedoEnabled(false);
    edit().setTabChangesFocus(true);
    edit().setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (options.scrollBar) edit().setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Mouse events of a scrolling widget arrive at its viewport, not at the widget itself.
    edit().viewport()->installEventFilter(this);
    ahead_ = new DrawnAhead(
        edit(), *parent.form().peer().widget(),
        [this] { return edit().font().pixelSize() * edit().devicePixelRatioF(); },
        DrawnAhead::Told::Content);
    for (const auto changes : {&QTextEdit::textChanged, &QTextEdit::cursorPositionChanged,
                               &QTextEdit::selectionChanged}) {
      connect(&edit(), changes, ahead_, [this] { ahead_->changed(); });
    }
  }

  Text text() const override {
    // Qt's raw text separates paragraphs with U+2029, where callers get \r\n.
    return replaced(fromQt(edit().document()->toRawText()), u"\u2029", u"\r\n");
  }
  void setText(TextView text) override {
    if (text == this->text()) return;
    edit().setPlainText(toQt(join(splitLines(text), u"\n")));
    restyle();
    window_.noteChange(Attention::Change::Content, this);
  }
  void setCaret(int position) override {
    QTextCursor cursor = edit().textCursor();
    // The count includes the closing paragraph mark, so the last caret position is one less: 0 in
    // an empty box, and 3 for "a\r\nb", where the break counts as one.
    cursor.setPosition(std::clamp(position, 0, edit().document()->characterCount() - 1));
    edit().setTextCursor(cursor);
  }

  std::vector<Inscription> inscriptions() const override {
    return {{text(), bounds(), look.fore, !mustFit() || paragraph().fits()}};
  }

 private:
  QTextEdit& edit() const { return static_cast<QTextEdit&>(*widget()); }
  bool mustFit() const { return options.locked && !options.scrollBar; }
  Paragraph paragraph() const {
    // A widget's font has a whole number of pixels, so proportional text may come out wider.
    const Rect box = bounds().inset(bordered() ? kPadding + 15 : 0, bordered() ? kPadding + 15 : 0);
    // Leaves room for that: 1000 twips are measured as 970.
    const int width = look.font.face == Face::Mono ? box.width : box.width * 97 / 100;
    return {text(), look.font, {width, box.height - 45}};
  }

  void insert(char16_t typed) override {
    edit().insertPlainText(QChar(typed == kEnter ? u'\n' : typed));
    edit().ensureCursorVisible();
  }
  void erase() override { edit().textCursor().deletePreviousChar(); }
  int selectionLength() const override {
    return static_cast<int>(edit().textCursor().selectedText().size());
  }

  void restyle() override {
    // Text that can be edited or scrolled keeps the look's font; only a locked box without a
    // scroll bar takes the one worked out from its text and size.
    const Font font = mustFit() ? paragraph().font() : look.font;
    applyPalette();
    edit().setFont(widgetFont(font, zoom()));
    edit().setFrameShape(bordered() ? QFrame::StyledPanel : QFrame::NoFrame);
    edit().setReadOnly(options.locked);
    edit().setTabStopDistance(kTabStop * zoom());
    edit().document()->setDocumentMargin(bordered() ? kPadding * zoom() : 0);

    QTextBlockFormat format;
    format.setAlignment(horizontal(look.align));
    format.setLineHeight(lineHeight(font) * zoom(), QTextBlockFormat::FixedHeight);
    QTextCursor everything(edit().document());
    everything.select(QTextCursor::Document);
    // Line height and alignment belong to the paragraphs, not to the widget, so they are merged
    // into the whole document. A line break typed later carries them on to its new paragraph.
    everything.mergeBlockFormat(format);
    ahead_->changed();
  }

  DrawnAhead* ahead_;
};

EditPeer* newPeer(Container& parent, const Look& look, TextBoxOptions options) {
  if (options.multiLine) return new MultiLinePeer(parent, look, options);
  return new SingleLinePeer(parent, look, options);
}

}  // namespace

TextBox::TextBox(Container& parent, const Look& look, TextBoxOptions options)
    : Control(parent.form(), Kind::TextBox, newPeer(parent, look, options)) {}

void TextBox::type(char16_t character) {
  peerOf<EditPeer>(*this).type(character);
}

void TextBox::setCaret(int position) {
  peerOf<EditPeer>(*this).setCaret(position);
}

void TextBox::setLocked(bool locked) {
  // `restyle` reads this flag for the read-only state and the font, so it is stored before the
  // refresh, which is skipped when nothing changed.
  if (std::exchange(peerOf<EditPeer>(*this).options.locked, locked) != locked) {
    peer().refreshLook();
  }
}

}  // namespace platform
