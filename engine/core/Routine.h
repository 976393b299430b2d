// Routine: a resumable routine written as a C++20 coroutine and run by the Scheduler.
//
//   Routine Blink(Renderer& r) {
//     for (;;) { r.SetEnabled(!r.enabled()); co_await WaitForSeconds{0.5f}; }
//   }
//   behaviour.StartRoutine(Blink(renderer));
//
// Starting a routine runs its first step at once, up to its first co_await. A routine ends with
// its owner component, and when the owner's object is deactivated.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct WaitForSeconds {
  float seconds;  // game (scaled) seconds
};
struct WaitForSecondsRealtime {
  float seconds;  // unscaled seconds
};
// Resume in the next frame's scheduler step.
struct NextFrame {};
struct WaitUntil {
  std::function<bool()> condition;  // resume once this is true
};
struct WaitWhile {
  std::function<bool()> condition;  // resume once this is false
};

class Routine;

// What a suspended routine is waiting for; read and updated by the Scheduler.
struct RoutineWait {
  enum class Kind { None, Seconds, Realtime, Frame, Until, While, Child };
  Kind kind = Kind::None;
  float seconds = 0.0f;             // Seconds / Realtime duration
  double resumeAt = 0.0;            // set by the scheduler when the wait begins
  long fromFrame = 0;               // the frame in which the wait began
  bool armed = false;               // resumeAt and fromFrame are set
  std::function<bool()> condition;  // Until / While
  std::shared_ptr<Routine> child;   // Child: a nested routine to finish first
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(WaitForSeconds w) {
      return Set(RoutineWait::Kind::Seconds, w.seconds);
    }
    std::suspend_always await_transform(WaitForSecondsRealtime w) {
      return Set(RoutineWait::Kind::Realtime, w.seconds);
    }
    std::suspend_always await_transform(NextFrame) { return Set(RoutineWait::Kind::Frame, 0.0f); }
    std::suspend_always await_transform(WaitUntil w) {
      Set(RoutineWait::Kind::Until, 0.0f);
      wait.condition = std::move(w.condition);
      return {};
    }
    std::suspend_always await_transform(WaitWhile w) {
      Set(RoutineWait::Kind::While, 0.0f);
      wait.condition = std::move(w.condition);
      return {};
    }
    // co_await another routine: it runs to its end first (its first step at once).
    std::suspend_always await_transform(Routine child);

   private:
    std::suspend_always Set(RoutineWait::Kind kind, float seconds) {
      wait = RoutineWait{};
      wait.kind = kind;
      wait.seconds = seconds;
      return {};
    }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Destroy(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  promise_type& promise() const { return handle_.promise(); }
  // Runs the routine up to its next suspension; rethrows what the routine threw.
  void Resume() {
    handle_.resume();
    if (auto e = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(e);
  }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  std::coroutine_handle<promise_type> handle_;
};

inline std::suspend_always Routine::promise_type::await_transform(Routine child) {
  Set(RoutineWait::Kind::Child, 0.0f);
  wait.child = std::make_shared<Routine>(std::move(child));
  return {};
}

}  // namespace engine
