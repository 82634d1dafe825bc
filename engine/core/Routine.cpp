/*
 * Turns each co_awaited wait into a RoutineWait kept on the promise, where RoutineRunner tests it
 * later. Deadlines are fixed when the co_await is evaluated, and the frame stamp lets the runner
 * hold the routine until a later frame.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"

namespace engine {

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::NextFrame;
  w.frame = Time::FrameCount();
  return WaitAwaiter{this, std::move(w)};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::ScaledSeconds;
  // At scaled time 10, a wait of 2.5 seconds is due from 12.5 on.
  w.until = Time::TimeSinceStart() + wait.seconds;
  w.frame = Time::FrameCount();
  return WaitAwaiter{this, std::move(w)};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::RealSeconds;
  w.until = Time::UnscaledTime() + wait.seconds;
  w.frame = Time::FrameCount();
  return WaitAwaiter{this, std::move(w)};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Predicate;
  w.predicate = std::move(wait.condition);
  w.frame = Time::FrameCount();
  return WaitAwaiter{this, std::move(w)};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitWhile wait) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Predicate;
  auto condition = std::move(wait.condition);
  // Stored negated, so the runner needs just one predicate kind for WaitUntil and WaitWhile.
  w.predicate = [condition = std::move(condition)] { return !condition(); };
  w.frame = Time::FrameCount();
  return WaitAwaiter{this, std::move(w)};
}

// Id 0 marks a handle that was never started; the runner counts from 1.
bool RoutineHandle::IsRunning() const { return id != 0 && RoutineRunner::IsRunning(id); }

} // namespace engine
