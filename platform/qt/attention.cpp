/*
 * Counts and dates the new screens a child gets to see: note marks a change as pending, shown
 * turns whatever is pending into one screen, and isTypedAhead compares key presses with its date
 * until another key proves it seen.
 */
#include "platform/qt/attention.h"

namespace platform {

bool Attention::isNew(Change change, std::optional<Cause> cause, bool answering) {
  if (change == Change::Form) return true;
  if (!cause || *cause == Cause::Clock) return false;
  if (change == Change::Panel || change == Change::Shown) return true;
  if (change == Change::Hidden) return answering;
  return *cause == Cause::Press && answering;
}

void Attention::note(Change change) {
  pending_ = true;
  formPending_ = formPending_ || change == Change::Form;
}

void Attention::shown(Duration now) {
  if (!pending_) return;
  shownAt_ = now;
  if (!firstShown_) firstShown_ = now;
  seen_ = false;
  ++screens_;
  // The bool adds 0 or 1, so several forms noted before one showing count once.
  forms_ += formPending_;
  pending_ = formPending_ = false;
}

bool Attention::isTypedAhead(bool presses, Duration pressedAt) {
  if (!presses) {
    seen_ = seen_ || pressedAt > shownAt_;
    return false;
  }
  return !seen_ && pressedAt < shownAt_ + kTypedAhead;
}

Duration Attention::typingAheadFor(Duration now) const {
  if (seen_) return Duration::zero();
  return std::max(Duration::zero(), shownAt_ + kTypedAhead - now);
}

}  // namespace platform
