#pragma once

#include "platform/rx/IDisposable.h"
#include "platform/rx/TimeKind.h"

#include <functional>

namespace platform::rx {

// Delayed and periodic work on the main thread, dispatched from the frame loop's timer phase.
// Promises:
//  - an action never runs inside the call that schedules it; a delay of 0 or less runs on the
//    next frame (also when scheduled from a timer or any other callback of a frame);
//  - scaled timers count scaled game time and stand still at time scale 0; realtime timers count
//    the frame loop's real clock;
//  - timers due in one frame run in due-time order, ties in scheduling order;
//  - disposing the handle cancels the timer; a disposed timer never runs, even when it was due in
//    the same frame as the timer that disposed it;
//  - a periodic timer runs at most once per frame; after a long frame it does not run in a burst;
//  - a scaled delay counts from engine::GameClock::Now() (the moment being handled), and a scaled
//    one-shot's action runs with its due time as that moment, so chained timers keep their
//    distances whatever the frame rate.
// An action that throws is logged; the other timers still run. Idle frames allocate nothing.
class MainThreadScheduler {
public:
  static DisposablePtr Schedule(float delaySeconds, std::function<void()> action, TimeKind kind = TimeKind::Scaled);
  // First run after `periodSeconds`, then every `periodSeconds`; a period of 0 or less runs once
  // per frame.
  static DisposablePtr SchedulePeriodic(float periodSeconds, std::function<void()> action,
                                        TimeKind kind = TimeKind::Scaled);

  // The clock a timer of this kind counts: scaled seconds since start, or real seconds.
  static double Now(TimeKind kind = TimeKind::Scaled);
  // Timers not yet run or disposed.
  static int PendingCount();

  // Runs the due timers; the frame hook calls it.
  static void RunDueTimers();
  // Drops every timer (tests and full restarts).
  static void Reset();

private:
  static void EnsureInstalled();
};

} // namespace platform::rx
