#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>
#include <variant>

namespace engine {

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, ScaledSeconds, RealSeconds, Predicate, Child };
  Kind kind = Kind::None;
  double until = 0.0;
  long long frame = 0;
  std::function<bool()> predicate;
};

// Waits for the next frame.
struct NextFrame {};
// Waits this many seconds of scaled game time (frozen while the time scale is 0).
struct WaitForSeconds {
  float seconds = 0.0f;
};
// Waits this many real seconds, whatever the time scale.
struct WaitForSecondsRealtime {
  float seconds = 0.0f;
};
// Checked once per frame, from the next frame on; the routine goes on once it holds.
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

// Any one of the waits above, for code that keeps a list of them.
using WaitInstruction = std::variant<NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil, WaitWhile>;

// A frame-resumed routine: a C++ coroutine that co_awaits the waits above or another Routine
// (which then runs to its end first). Start it with Component::StartRoutine; it runs at once up to
// its first wait. Write routines as member functions or free functions taking their inputs by
// value: a capturing lambda's captures die with the lambda, before the routine resumes.
class Routine {
public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct WaitAwaiter {
    promise_type* promise = nullptr;
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle) noexcept { promise->wait = std::move(wait); }
    void await_resume() const noexcept {}
  };

  struct ChildAwaiter {
    promise_type* promise = nullptr;
    Handle child;
    bool await_ready() const noexcept { return !child; }
    void await_suspend(Handle) noexcept {
      promise->wait = RoutineWait{};
      promise->wait.kind = RoutineWait::Kind::Child;
      promise->child = child;
    }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineWait wait;
    Handle child;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(WaitForSeconds wait);
    WaitAwaiter await_transform(WaitForSecondsRealtime wait);
    WaitAwaiter await_transform(WaitUntil wait);
    WaitAwaiter await_transform(WaitWhile wait);
    WaitAwaiter await_transform(WaitInstruction wait) {
      return std::visit([this](auto&& w) { return await_transform(std::move(w)); }, std::move(wait));
    }
    ChildAwaiter await_transform(Routine&& routine) { return ChildAwaiter{this, routine.Release()}; }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle) {
        handle.destroy();
      }
      handle = std::exchange(other.handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle) {
      handle.destroy();
    }
  }

  bool IsValid() const { return static_cast<bool>(handle); }
  Handle Release() { return std::exchange(handle, {}); }

private:
  explicit Routine(Handle h) : handle(h) {}
  Handle handle;
};

// Identifies a started routine; stopping a finished one does nothing.
class RoutineHandle {
public:
  RoutineHandle() = default;
  explicit RoutineHandle(int routineId) : id(routineId) {}
  int Id() const { return id; }
  bool IsValid() const { return id != 0; }
  bool IsRunning() const;

private:
  int id = 0;
};

} // namespace engine
