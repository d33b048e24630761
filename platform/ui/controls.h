#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/control.h"

namespace platform {

class Label : public Control {
 public:
  Label(Container& parent, const Look& look);
};

/// A box whose caption takes its first line, about 330 twips.
class Frame : public Container {
 public:
  Frame(Container& parent, const Look& look);
};

class Button : public Control {
 public:
  /// Enter presses the Default button and Esc the Cancel button, while they are live.
  enum class Role { Plain, Default, Cancel, DefaultAndCancel };

  Button(Container& parent, const Look& look, Role role = Role::Plain);
  Role role() const { return role_; }

 private:
  Role role_;
};

/// Selecting one deselects the others of its parent.
class OptionButton : public Control {
 public:
  OptionButton(Container& parent, const Look& look);
  bool selected() const;
  void select();
};

/// A rectangle outlined in `fore`, filled with `back` if there is one. Clicks pass through it.
class Shape : public Control {
 public:
  /// `width` is in design pixels, like every pen.
  Shape(Container& parent, const Look& look, int width = 1);
};

class Line : public Control {
 public:
  Line(Container& parent, Point from, Point to, Color color = kBlack, int width = 1);
};

struct TextBoxOptions {
  bool masked = false;
  bool locked = false;
  bool multiLine = false;  ///< Its text then has CR LF between lines.
  bool scrollBar = false;
  bool appendOnly = false;  ///< The caret stays at the end, and only Backspace erases.
  int maxLength = 0;        ///< 0: no limit.
};

/// Without a border, its text starts at its very corner, so that it can lie on fixed-pitch cells.
///
/// A typed character goes through `filter`, then to `onKey` if that is set, and otherwise into the
/// box. So `onKey` decides: it calls `type` for what it lets in, Backspace included.
class TextBox : public Control {
 public:
  TextBox(Container& parent, const Look& look, TextBoxOptions options = {});

  void clear() { setText({}); }
  /// Enters a character at the caret, or erases one for `kBackspace`. `setText` leaves the caret at
  /// the end of a single line.
  void type(char16_t character);
  void setCaret(int position);
  void setLocked(bool locked);

  /// Gives the character to use, or 0 to drop it. It never sees Enter, Esc or Backspace.
  std::function<char16_t(char16_t)> filter;
  /// The user has changed the text, other than through `onKey`.
  Event<> onChange;
};

struct ListOptions {
  int columns = 1;
  int rowHeight = 0;  ///< 0: from the font.
};

class ListBox : public Control {
 public:
  ListBox(Container& parent, const Look& look, ListOptions options = {});

  int count() const;
  /// Empty for a row that does not exist.
  Text row(int index) const;
  /// Adds empty rows if the list is too short.
  void setRow(int index, TextView text);
  void setRows(const std::vector<Text>& rows);
  void add(TextView text) { setRow(count(), text); }
  void remove(int index);
  void clear() { setRows({}); }

  std::optional<int> selected() const;
  void select(std::optional<int> index);
  /// The height at which that many rows show without scrolling.
  int heightFor(int rows) const;

  /// A row was clicked or reached with the arrows.
  Event<int> onSelect;
  /// A row was double-clicked, or Enter pressed on it. With no row selected, Enter goes to
  /// `onEnter`; a double click beside the rows goes to `onDoubleClick`.
  Event<int> onChoose;
};

class ComboBox : public Control {
 public:
  enum class Entry { ListOnly, Editable };

  ComboBox(Container& parent, const Look& look, Entry entry = Entry::ListOnly);

  void setRows(const std::vector<Text>& rows);
  std::optional<int> selected() const;
  void select(int index);

  Event<int> onSelect;
};

}  // namespace platform
