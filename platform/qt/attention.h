#pragma once

#include <optional>

#include "platform/ui/form.h"

namespace platform {

/// Children press Enter twice, and double-click what needs one click. What the first press brings
/// up is a new screen, which the child needs a moment to see: a second press begun before then
/// was meant for the screen before, and must not act on this one.
class Attention {
 public:
  enum class Change {
    Form,     ///< A form or a message box comes on top, or is uncovered.
    Panel,    ///< A frame or a button is shown.
    Shown,    ///< Another control is shown.
    Hidden,   ///< A control is hidden, which leaves in view what was under it.
    Content,  ///< A caption, a box, a picture, the rows of a list.
    Place,
    Look,  ///< Colours, font, alignment.
  };

  /// Enter, Esc or Space pressed this soon after a new screen came was typed ahead of it.
  static constexpr Duration kTypedAhead{400};

  /// Whether a change makes a new screen when a handler with that cause makes it. `answering` says
  /// whether the handler has not waited since the event that started it: a movement, a colour, a
  /// caption that changes later, or a flash that goes out, is an animation, or a clock, which runs
  /// on its own.
  static bool isNew(Change change, std::optional<Cause> cause, bool answering);

  /// A change that makes a new screen, dated when it is shown.
  void note(Change change);
  /// The window has been brought up to date.
  void shown(Duration now);

  /// Whether a key pressed then is typed ahead of the screen, and dropped. Only Enter, Esc and
  /// Space `press`; any other key that comes after the screen shows that it has been seen.
  bool isTypedAhead(bool presses, Duration pressedAt);
  Duration typingAheadFor(Duration now) const;

  /// How many new screens, and how many of them forms, have been shown.
  int screens() const { return screens_; }
  int forms() const { return forms_; }
  /// When the first screen was shown, if it has been.
  std::optional<Duration> firstShown() const { return firstShown_; }

 private:
  bool pending_ = false;
  bool formPending_ = false;
  int screens_ = 0;
  int forms_ = 0;
  Duration shownAt_{};
  std::optional<Duration> firstShown_;
  /// Whether a key of another kind has come since, which shows that the child has seen it.
  bool seen_ = true;
};

}  // namespace platform
