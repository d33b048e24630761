/*
 * Keeps a stack of forms and runs their handlers, which are coroutines, one at a time. An event
 * enters through dispatch, which runs a new handler up to its first suspension; settle then
 * resumes whichever handler is due until none is, and gives the window the forms still stacked. A
 * form taken off the stack stays in leaving_ until its last handler is gone. While running_ is
 * set, dispatch and settle return at once.
 */
#include "platform/ui/desktop.h"

#include <algorithm>
#include <list>

#include "platform/qt/window.h"

namespace platform {

Desktop::Desktop(Machine& machine) : machine_(machine), window_(std::make_unique<Window>(*this)) {}

Desktop::~Desktop() {
  unloadAll();
  window_->present({});
}

Form* Desktop::screen() const {
  for (auto form = stack_.rbegin(); form != stack_.rend(); ++form) {
    if (!(*form)->isDialog()) return form->get();
  }
  return nullptr;
}

void Desktop::push(std::unique_ptr<Form> form) {
  form->addHandler(form->opening());
  // Ahead of whatever the form's constructor has started.
  auto& handlers = form->handlers_;
  handlers.splice(handlers.begin(), handlers, std::prev(handlers.end()));
  stack_.push_back(std::move(form));
  updateClocks();
}

void Desktop::unload(Form& form) {
  const auto place = std::ranges::find(stack_, &form, &std::unique_ptr<Form>::get);
  if (place == stack_.end()) return;
  if (place != stack_.begin() && !form.isDialog()) (*std::prev(place))->awaitsActivation_ = true;
  // The form moves to leaving_ instead of being destroyed, because the call may come from one of
  // its own handlers.
  leaving_.push_back(std::move(*place));
  stack_.erase(place);
  dropWaiting(form);
  updateClocks();
}

void Desktop::unloadAll() {
  while (Form* form = top()) unload(*form);
  // A form that left earlier may be waiting for the one it opened, and would bring the program
  // back.
  for (const auto& form : leaving_) dropWaiting(*form);
}

void Desktop::dropWaiting(Form& form) {
  // The running handler stays, since erasing it would destroy a coroutine that is still executing;
  // run drops it once it is done.
  form.handlers_.remove_if([this](const Form::Handler& handler) { return &handler != running_; });
}

void Desktop::updateClocks() {
  for (size_t i = 0; i < stack_.size(); ++i) stack_[i]->level_ = i + 1;
  // With three forms stacked the levels are 1, 2 and 3, and the first two are held. When the third
  // leaves, its level falls to 2, so its last handler goes on; a form pushed after that makes the
  // stack 3 high again and holds it.
  for (const auto& form : leaving_) form->level_ = std::min(form->level_, stack_.size());
  for (const auto* forms : {&stack_, &leaving_}) {
    for (const auto& form : *forms) form->setHeld(stack_.size() > form->level_);
  }
}

void Desktop::drop(Form& form, int handlerId) {
  const auto handler = std::ranges::find(form.handlers_, handlerId, &Form::Handler::id);
  if (handler == form.handlers_.end()) return;
  if (&*handler == running_) {
    handler->dropped = true;
  } else {
    form.handlers_.erase(handler);
  }
}

void Desktop::suspendRunning(std::coroutine_handle<> next, std::function<Duration()> due) {
  running_->next = next;
  running_->due = std::move(due);
}

void Desktop::run(Form& form, Form::Handler& handler) {
  running_ = &handler;
  handler.next.resume();
  handler.resumed = true;
  // Cleared before drop is called, which would otherwise only mark the handler and not erase it.
  // The handler must not be touched after drop.
  running_ = nullptr;
  const bool done = handler.task.handle().done();
  if (done) handler.task.await_resume();  // Any exception that is left is a bug: let it show.
  if (done || handler.dropped) drop(form, handler.id);
}

std::optional<Desktop::Next> Desktop::next() const {
  std::optional<Next> soonest;
  for (const auto* forms : {&leaving_, &stack_}) {
    for (const auto& form : *forms) {
      if (stack_.size() > form->level_) continue;
      const Duration now = form->clock();
      for (Form::Handler& handler : form->handlers_) {
        // Each due time is measured against its own form's clock: due at 500 with the clock at 450
        // gives a delay of 50. On equal delays the first one found wins, so forms that are leaving
        // go first.
        const Duration delay = handler.due() - now;
        if (!soonest || delay < soonest->delay) soonest = Next{form.get(), &handler, delay};
      }
    }
  }
  return soonest;
}

std::optional<Duration> Desktop::idleTime() const {
  const auto soonest = next();
  if (!soonest) return std::nullopt;
  return std::max(soonest->delay, Duration::zero());
}

void Desktop::settle() {
  // A call from inside a handler does nothing; the loop that resumed the handler carries on
  // afterwards.
  if (running_) return;
  for (;;) {
    Form* const form = top();
    if (const auto due = next(); due && due->delay <= Duration::zero()) {
      run(*due->form, *due->handler);
    } else if (form && form->opened_ && std::exchange(form->awaitsActivation_, false)) {
      // Reached only when no handler is due, and the exchange has cleared the flag, so one
      // uncovering activates the form once.
      run(*form, form->addHandler(form->activate()));
    } else {
      break;
    }
  }

  // The window lets go of the forms that are gone before they are destroyed.
  std::vector<std::unique_ptr<Form>> gone;
  for (auto& form : leaving_) {
    form->peer().widget()->hide();
    if (form->handlers_.empty()) gone.push_back(std::move(form));
  }
  // Moving forms into gone left null pointers behind.
  std::erase(leaving_, nullptr);
  std::vector<Form*> forms;
  for (const auto& form : stack_) forms.push_back(form.get());
  window_->present(std::move(forms));
}

void Desktop::dispatch(Form& form, Task task, Cause cause) {
  if (running_ || &form != top()) return;
  run(form, form.addHandler(std::move(task), cause));
  settle();
}

Cause Desktop::cause() const {
  return running_ ? running_->cause : Cause::Press;
}

bool Desktop::answering() const {
  // True only until the handler first suspends.
  return running_ && !running_->resumed;
}

void Desktop::requestClose() {
  Form* const form = screen();
  if (!form || !form->hasCloseBox()) return;
  // A message box keeps the screen under it from closing, but the first form's close box, such as
  // the welcome form's while it asks for a diskette, still leaves the program.
  if (form != top() && form == stack_.front().get()) return end();
  dispatch(*form, form->close());
}

void Desktop::end() {
  for (const auto& each : stack_) each->interrupt();
  unloadAll();
  settle();
}

void Desktop::requestLeave() {
  Form* const form = top();
  if (!form) return;
  if (form->hasCloseBox()) {
    requestClose();
  } else {
    dispatch(*form, form->leave());
  }
}

}  // namespace platform
