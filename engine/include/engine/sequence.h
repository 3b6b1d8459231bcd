#pragma once
// Timed sequences: C++ coroutines started on a component.
//
//   eng::Sequence LoadMainMenu() {
//     busy.show();
//     co_await eng::WaitSeconds{1.5};   // game time
//     engine().scenes().load("MainMenu");
//   }
//   startSequence(LoadMainMenu());
//
// The awaitables hold plain values only: GCC 12 destroys the temporaries of a co_await
// expression twice when a suspended sequence is torn down, which is harmless only for types
// without a destructor. Keep anything that owns memory in a named local of the sequence.
//
// Calling a sequence function runs its body at once up to the first wait, so its first step
// happens inside the handler that starts it. The engine resumes it in the frame's sequence phase.
// A sequence stops when its component's object is deactivated or destroyed, not when only the
// component is disabled.
#include <coroutine>
#include <exception>

namespace eng {

// What a suspended sequence waits for. Times are absolute, on the engine's clocks.
struct Wait {
  enum class Kind { GameTime, RealTime, NextFrame, Flag } kind = Kind::NextFrame;
  double until = 0;            // GameTime, RealTime: resume once that clock reaches it
  long long afterFrame = 0;    // every kind waits at least for a later frame than this one
  const bool* flag = nullptr;  // Flag: resume once it reads true
};

class Sequence {
 public:
  struct promise_type {
    Wait wait;
    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  bool done() const { return !handle_ || handle_.done(); }
  // Hands the coroutine over to the scheduler.
  Handle release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  explicit Sequence(Handle h) : handle_(h) {}
  Handle handle_;
};

namespace detail {
// Filled in from the running engine's clocks when a sequence suspends.
Wait makeWait(Wait::Kind kind, double seconds);

struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits this many seconds of game time (stands still while the time scale is 0).
struct WaitSeconds {
  double seconds;
  detail::WaitAwaiter operator co_await() const {
    return {detail::makeWait(Wait::Kind::GameTime, seconds)};
  }
};

// Waits this many seconds of real time, whatever the time scale.
struct WaitRealSeconds {
  double seconds;
  detail::WaitAwaiter operator co_await() const {
    return {detail::makeWait(Wait::Kind::RealTime, seconds)};
  }
};

// Waits for the next frame.
struct NextFrame {
  detail::WaitAwaiter operator co_await() const {
    return {detail::makeWait(Wait::Kind::NextFrame, 0)};
  }
};

// Waits, checking once a frame, until the flag reads true (a SceneLoad's done, say). Whatever
// owns the flag must outlive the wait: hold it in a local of the sequence.
struct WaitUntil {
  const bool* flag;
  detail::WaitAwaiter operator co_await() const {
    Wait w = detail::makeWait(Wait::Kind::Flag, 0);
    w.flag = flag;
    return {w};
  }
};

}  // namespace eng
