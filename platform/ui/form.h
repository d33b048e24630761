#pragma once

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/machine.h"

namespace platform {

class Desktop;
class Button;

struct FormLook {
  Text caption{};
  Font font{};  ///< For printing on the form, like `fore`; controls do not inherit them.
  Color fore = kBlack;
  Color back = kLightGrey;
  bool closeBox = true;
};

enum class Buttons { Ok, OkCancel, YesNo };
/// What a handler answers: a press of Enter, Esc or Space, a click or a menu; a key that types; or
/// the clock. What it shows makes a new screen only in answer to the child.
enum class Cause { Press, Typing, Clock };
enum class Answer { Ok, Cancel, Yes, No };

/// One screen. Its handlers are coroutines that belong to it and never run inside one another:
///  - while a message box or another form covers it, it gets no input and its clock stands still;
///  - unloading it drops its waiting handlers, but the handler that unloads it runs to its end;
///  - a FileError that a handler lets through ends that handler and is shown to the user. If it
///    comes from `load`, the form is unloaded too.
class Form : public Canvas {
 public:
  /// Resumes its handler when the form's clock reaches the due time.
  class Wait : public std::suspend_always {
   public:
    Wait(Desktop& desktop, std::function<Duration()> due)
        : desktop_(desktop), due_(std::move(due)) {}
    void await_suspend(std::coroutine_handle<> handle);

   private:
    Desktop& desktop_;
    std::function<Duration()> due_;
  };

  Form(Desktop& desktop, const FormLook& look);
  ~Form() override;

  Desktop& desktop() const { return desktop_; }
  const std::vector<Control*>& controls() const { return controls_; }
  bool hasCloseBox() const { return closeBox_; }
  void setCloseBox(bool present) { closeBox_ = present; }
  /// A dialog leaves the form under it in view, and does not activate it again.
  virtual bool isDialog() const { return false; }

  /// Puts a form on top. Await the result to go on once everything above this one has closed.
  Wait open(std::unique_ptr<Form> form);
  void unload();

  /// The time that the form has spent uncovered.
  Duration clock() const;
  [[nodiscard]] Wait wait(Duration duration);
  /// Asks for the duration anew after every event, so that a handler can shorten the wait.
  [[nodiscard]] Wait wait(std::function<Duration()> duration);

  Async<Answer> ask(Text text, Text title, Buttons buttons);
  Task message(Text text, Text title);
  /// Whether the answer was Oui, or OK.
  Async<bool> confirm(Text text, Text title, Buttons buttons = Buttons::YesNo);
  Task report(FileError error);
  void beep();

  /// Runs a task as a handler of its own, once the current one waits or ends.
  void start(Task task) { addHandler(std::move(task)); }

  /// What Alt+F4 presses on a form that has no close box, if it is live then. A form that names
  /// none is left by its Cancel button, as with Esc, or not at all.
  void setWayOut(Button& button) { wayOut_ = &button; }
  /// While held, the keyboard does nothing on this form.
  void holdKeys(bool held) { keysHeld_ = held; }
  bool keysHeld() const { return keysHeld_; }

 protected:
  /// Runs once the form is whole, before `load`.
  virtual void prepare() {}
  /// Runs once, before the form is seen.
  virtual Task load() { co_return; }
  /// Runs after `load`, and again whenever a form above this one has closed.
  virtual Task activate() { co_return; }
  /// The close box was clicked.
  virtual Task close();
  /// Alt+F4 was pressed on a form without a close box: by default, its way out.
  virtual Task leave();
  /// The window is being closed from outside, with no time left for a message.
  virtual void interrupt() {}

 private:
  friend class Control;
  friend class Desktop;
  friend class Job;
  friend class Timer;

  struct Handler {
    int id;
    Task task;
    std::coroutine_handle<> next;
    std::function<Duration()> due;
    Cause cause;
    bool dropped = false;
    /// Whether it has waited yet.
    bool resumed = false;
  };

  /// A handler takes the cause of the one that starts it, unless it is given one.
  Handler& addHandler(Task task, std::optional<Cause> cause = std::nullopt);
  Task guarded(Task task);
  Task opening();
  void setHeld(bool held);

  Desktop& desktop_;
  std::vector<Control*> controls_;
  std::list<Handler> handlers_;
  int lastHandlerId_ = 0;
  bool closeBox_;
  Button* wayOut_ = nullptr;
  bool keysHeld_ = false;
  bool opened_ = false;
  bool awaitsActivation_ = false;
  /// The form is covered when the stack is higher than this.
  size_t level_ = 0;
  Duration elapsed_{};
  std::optional<Duration> runningSince_;
};

/// A handler that another one can stop, such as an animation.
class Job {
 public:
  explicit Job(Form& form) : form_(form) {}
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;
  ~Job() { cancel(); }

  /// Cancels what was running, and runs the task once the current handler waits or ends.
  void start(Task task);
  /// A job that cancels itself goes on until its next wait.
  void cancel();
  bool running() const;

 private:
  Form& form_;
  int id_ = 0;
};

/// Ticks on its form's clock. Stopped at first.
class Timer {
 public:
  Timer(Form& form, Duration interval) : form_(form), interval_(interval), job_(form) {}

  /// Also applies to the period under way.
  void setInterval(Duration interval) { interval_ = interval; }
  /// Starts a whole new period, even if the timer was running.
  void start() { job_.start(ticking()); }
  void stop() { job_.cancel(); }
  bool running() const { return job_.running(); }

  Event<> onTick;

 private:
  Task ticking();

  Form& form_;
  Duration interval_;
  Job job_;
};

}  // namespace platform
