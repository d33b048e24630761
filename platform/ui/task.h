#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace platform {
namespace detail {

template <class T>
struct Result {
  void return_value(T result) { value = std::move(result); }
  T take() { return std::move(*value); }
  std::optional<T> value;
};

template <>
struct Result<void> {
  void return_void() {}
  void take() {}
};

}  // namespace detail

/// A coroutine that does nothing until it is awaited or started on a form. Destroying it drops it,
/// with everything it is waiting for. It outlives its caller's line: take arguments by value.
template <class T>
class [[nodiscard]] Async {
 public:
  struct promise_type : detail::Result<T> {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        return self.promise().caller;
      }
    };

    Async get_return_object() { return Async(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Async(Async&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Async& operator=(Async&&) = delete;
  ~Async() {
    if (handle_) handle_.destroy();
  }

  // Running the task here rather than by symmetric transfer keeps a loop of tasks that never wait
  // from growing the stack in builds without tail calls.
  bool await_ready() {
    handle_.resume();
    return handle_.done();
  }
  void await_suspend(std::coroutine_handle<> caller) { handle_.promise().caller = caller; }
  T await_resume() {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    return handle_.promise().take();
  }

  std::coroutine_handle<> handle() const { return handle_; }

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Async(Handle handle) : handle_(handle) {}

  Handle handle_;
};

using Task = Async<void>;

/// Holds a handler: any callable that returns a Task, or nothing if it never waits.
template <class... Args>
class Event {
 public:
  template <std::invocable<Args...> Callable>
  Event& operator=(Callable callable) {
    handler_ = [shared = std::make_shared<Callable>(std::move(callable))](Args... args) {
      return run(shared, args...);
    };
    return *this;
  }

  explicit operator bool() const { return static_cast<bool>(handler_); }
  Task operator()(Args... args) const { return handler_(args...); }

 private:
  // The frame shares the callable, whose captures must outlast a handler that replaces itself.
  template <class Callable>
  static Task run(std::shared_ptr<Callable> callable, Args... args) {
    if constexpr (std::is_void_v<std::invoke_result_t<Callable, Args...>>) {
      (*callable)(args...);
      co_return;
    } else {
      co_await (*callable)(args...);
    }
  }

  std::function<Task(Args...)> handler_;
};

}  // namespace platform
