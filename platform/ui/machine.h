#pragma once

#include <chrono>
#include <cstdint>

#include "platform/base/geometry.h"
#include "platform/base/text.h"

namespace platform {

using Duration = std::chrono::milliseconds;

/// What lies beyond the window and the class folder. Tests replace it.
class Machine {
 public:
  virtual ~Machine() = default;

  /// Monotonic.
  virtual Duration now() const = 0;
  /// When, on the clock of `now`, a key or a button was pressed, from the time stamp of its event.
  virtual Duration whenInput(std::uint64_t stamp) const = 0;
  /// The screen that the window presents, zoomed to the real one.
  virtual Size screenSize() const { return kDesignScreen; }
  virtual void beep() = 0;
  virtual bool mayUsePrinter() const = 0;

  /// Whether a program of that name stands beside this one.
  virtual bool isInstalled(TextView program) const = 0;
  /// Starts a program found in the current folder, beside this one or on the search path, and does
  /// not wait for it.
  virtual bool start(TextView program) = 0;
};

}  // namespace platform
