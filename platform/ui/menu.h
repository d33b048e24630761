#pragma once

#include <memory>

#include "platform/ui/form.h"

namespace platform {

/// The height that a menu bar takes from the top of its form; places start below it.
inline constexpr int kMenuBarHeight = 360;

/// An entry of the menu bar or of another menu. "&" marks the access key in its caption.
class Menu {
 public:
  Menu(Form& form, TextView caption);
  Menu(Menu& parent, TextView caption);
  ~Menu();

  void setEnabled(bool enabled);
  /// Puts an entry of the bar after all the others.
  void moveToEnd();

  /// Chosen or, if it has entries, opened.
  Event<> onClick;
  /// Its entries were shown, then closed without one being chosen: by Esc, a click elsewhere or
  /// another menu of the bar.
  Event<> onDismiss;

 private:
  struct Entry;
  Form& form_;
  std::unique_ptr<Entry> entry_;
};

}  // namespace platform
