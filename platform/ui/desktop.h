#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/form.h"

namespace platform {

class Window;

/// The stack of forms in the one window, and the scheduler of their handlers.
class Desktop {
 public:
  explicit Desktop(Machine& machine);
  ~Desktop();

  Machine& machine() const { return machine_; }
  Window& window() const { return *window_; }

  void push(std::unique_ptr<Form> form);
  /// The program ends once the running handler, the only one that is kept, has ended.
  void unloadAll();
  bool ended() const { return stack_.empty() && leaving_.empty(); }
  Form* top() const { return stack_.empty() ? nullptr : stack_.back().get(); }
  /// The top form that is not a dialog.
  Form* screen() const;

  /// Runs the handler of a user's action at once, unless its form is covered.
  void dispatch(Form& form, Task task, Cause cause = Cause::Press);
  /// What the running handler answers; a press when none runs.
  Cause cause() const;
  bool running() const { return running_ != nullptr; }
  /// Whether the running handler answers the event being handled, and has not waited since.
  bool answering() const;
  /// The close box: closes the screen if it has one.
  void requestClose();
  /// Alt+F4, or the desktop's close: closes the screen if it has a close box, and otherwise asks
  /// the top form to `leave`. It never ends the program on its own.
  void requestLeave();
  /// The session ends, or the program is told to stop: each form has a last word, such as a save,
  /// and the program ends.
  void end();
  /// Runs every handler that is due, then brings the window up to date.
  void settle();
  /// How long until a handler is due; nothing if none is waiting on the clock.
  std::optional<Duration> idleTime() const;

 private:
  friend class Form;
  friend class Job;

  struct Next {
    Form* form;
    Form::Handler* handler;
    Duration delay;
  };

  void unload(Form& form);
  void dropWaiting(Form& form);
  void drop(Form& form, int handlerId);
  void suspendRunning(std::coroutine_handle<> next, std::function<Duration()> due);
  void run(Form& form, Form::Handler& handler);
  std::optional<Next> next() const;
  void updateClocks();

  Machine& machine_;
  std::unique_ptr<Window> window_;
  std::vector<std::unique_ptr<Form>> stack_;
  /// Unloaded, and kept until the handler that unloaded them ends.
  std::vector<std::unique_ptr<Form>> leaving_;
  Form::Handler* running_ = nullptr;
};

/// Opens the window and runs until the last form is gone. `begin` pushes the first one, and returns
/// whatever must outlive the forms.
int runDesktop(
    int argc, char** argv,
    const std::function<std::shared_ptr<void>(Desktop&, const Folder&, std::uint64_t seed)>& begin);

}  // namespace platform
