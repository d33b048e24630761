#pragma once

#include <chrono>

#include "platform/ui/look.h"
#include "platform/ui/task.h"

namespace platform {

class Form;
class Peer;

/// The characters that a key handler receives for these keys.
inline constexpr char16_t kBackspace = 8, kEnter = 13, kEscape = 27;

/// A double click may last this long, whatever the desktop says: a child's is slow.
inline constexpr std::chrono::milliseconds kDoubleClickTime{550};

enum class Arrow { Left, Up, Right, Down };

/// Something on a form. It lives as long as this object; of two that overlap, the later is on top.
/// Only the user raises events: no setter does.
class Control {
 public:
  enum class Kind { Form, Frame, PictureBox, Label, Button, Option, TextBox, List, Combo, Shape };

  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  Kind kind() const { return kind_; }
  Form& form() const { return form_; }
  Peer& peer() const { return *peer_; }

  Rect at() const;
  void place(Rect at);
  void moveTo(Point topLeft);
  void resize(Size size);
  void raise();

  Text text() const;
  /// A caption is plain text, which wraps; CR, LF and CR LF each end a line.
  void setText(TextView text);
  /// What a screen reader calls a control that has no caption.
  void setSpokenName(TextView name);

  Font font() const;
  void setFont(Font font);
  void setFore(Color color);
  void setBack(Color color);
  void setColors(Color fore, Color back);
  void setAlign(Align align);

  bool visible() const;
  void setVisible(bool visible);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  bool enabled() const;
  void setEnabled(bool enabled);
  void setHourglass(bool shown);
  /// Takes effect when the handler next waits or ends, if the control is then live.
  void setFocus();

  Event<> onClick;
  Event<> onDoubleClick;
  /// Enter and Esc go here if set, else to `onKey`, else to the Default or Cancel button.
  Event<> onEnter;
  Event<> onEscape;
  /// Each character typed, composed or pasted while the control has the focus.
  Event<char16_t> onKey;
  Event<Arrow> onArrow;

 protected:
  /// The peer belongs to the toolkit, which deletes it some time after this object.
  Control(Form& form, Kind kind, Peer* peer);

 private:
  /// Applies a change of colour, font or alignment.
  void restyle();

  Form& form_;
  Kind kind_;
  Peer* peer_;
};

/// A control that other controls can stand in. Declare it before them.
class Container : public Control {
 protected:
  using Control::Control;
};

template <class... Controls>
void showAll(Controls&... controls) {
  (controls.show(), ...);
}

template <class... Controls>
void hideAll(Controls&... controls) {
  (controls.hide(), ...);
}

}  // namespace platform
