/*
 * Runs a form's work as coroutine handlers timed by the form's own clock. `addHandler` wraps a
 * task in `guarded` and queues it as due at once; the desktop resumes it. Each wait hands the
 * desktop a function giving the due time on that clock, which stops while the form is held.
 */
#include "platform/ui/form.h"

#include <algorithm>

#include "platform/ui/desktop.h"
#include "platform/ui/message_box.h"

namespace platform {

void Form::Wait::await_suspend(std::coroutine_handle<> handle) {
  desktop_.suspendRunning(handle, std::move(due_));
}

Form::Wait Form::open(std::unique_ptr<Form> form) {
  desktop_.push(std::move(form));
  // Due at once, but on a clock that stands still while the new form covers this one.
  return wait(Duration::zero());
}

void Form::unload() {
  desktop_.unload(*this);
}

Duration Form::clock() const {
  return runningSince_ ? elapsed_ + (desktop_.machine().now() - *runningSince_) : elapsed_;
}

void Form::setHeld(bool held) {
  if (held == !runningSince_) return;
  // Must come before the next line, since `clock` reads `runningSince_`. Released at 100 and held
  // at 130, it banks 30; released again at 500, it goes on from 30.
  elapsed_ = clock();
  runningSince_ = held ? std::nullopt : std::optional(desktop_.machine().now());
}

Form::Wait Form::wait(Duration duration) {
  return {desktop_, [due = clock() + duration] { return due; }};
}

Form::Wait Form::wait(std::function<Duration()> duration) {
  // The start is fixed and the duration is not: from 1000, a change from 500 to 200 moves the due
  // time from 1500 to 1200.
  return {desktop_, [from = clock(), duration = std::move(duration)] { return from + duration(); }};
}

Async<Answer> Form::ask(Text text, Text title, Buttons buttons) {
  const auto answer = std::make_shared<Answer>();
  co_await open(std::make_unique<MessageBox>(desktop_, text, title, buttons, answer));
  co_return *answer;
}

Task Form::message(Text text, Text title) {
  co_await ask(std::move(text), std::move(title), Buttons::Ok);
}

Async<bool> Form::confirm(Text text, Text title, Buttons buttons) {
  const Answer answer = co_await ask(std::move(text), std::move(title), buttons);
  co_return answer == Answer::Yes || answer == Answer::Ok;
}

Task Form::report(FileError error) {
  return message(error.explanation(), u"ERREUR DE FICHIER");
}

void Form::beep() {
  desktop_.machine().beep();
}

Task Form::close() {
  unload();
  co_return;
}

Form::Handler& Form::addHandler(Task task, std::optional<Cause> cause) {
  Task root = guarded(std::move(task));
  // Taken before `root` is moved into the list.
  const auto first = root.handle();
  return handlers_.emplace_back(Handler{++lastHandlerId_, std::move(root), first,
                                        [now = clock()] { return now; },
                                        cause.value_or(desktop_.cause())});
}

Task Form::guarded(Task task) {
  std::optional<FileError> failure;
  try {
    co_await task;
  } catch (const FileError& error) {
    // Kept for later, because a catch block cannot contain `co_await`.
    failure = error;
  }
  if (failure) co_await report(*failure);
}

Task Form::opening() {
  prepare();
  try {
    co_await load();
  } catch (const FileError&) {
    unload();
    // Lets `guarded` report the error.
    throw;
  }
  opened_ = true;
  awaitsActivation_ = true;
}

void Job::start(Task task) {
  cancel();
  id_ = form_.addHandler(std::move(task)).id;
}

void Job::cancel() {
  // Ids start at 1, so 0 stands for no handler.
  form_.desktop().drop(form_, std::exchange(id_, 0));
}

bool Job::running() const {
  return std::ranges::any_of(form_.handlers_, [&](auto& handler) { return handler.id == id_; });
}

Task Timer::ticking() {
  // At least one unit, or a zero interval would be due again without the clock advancing.
  const std::function<Duration()> period = [this] { return std::max(interval_, Duration(1)); };
  for (;;) {
    co_await form_.wait(period);
    // A handler of its own, so a tick that waits does not delay the next period.
    if (onTick) form_.addHandler(onTick(), Cause::Clock);
  }
}

}  // namespace platform
