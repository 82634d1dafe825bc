/*
 * Checks one-shot and periodic timers that run on the main thread as the engine advances its
 * frames. Scheduling only queues an action; a later frame runs the due ones in order of due time,
 * and the returned handle cancels. Scaled timers follow the time scale and realtime ones ignore
 * it. The queue is static, so Reset drops the timers of every caller.
 */
#include "platform/rx/MainThreadScheduler.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/time/GameClock.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace platform::rx {
namespace {

using engine::Engine;
using engine::Time;

TEST(MainThreadSchedulerTest, ScaledTimerCompletesAfterItsDelay) {
  int runs = 0;
  auto handle = MainThreadScheduler::Schedule(1.0f, [&] { ++runs; });
  Engine::Advance(0.9f);
  EXPECT_EQ(runs, 0);
  Engine::Advance(0.1f);
  EXPECT_EQ(runs, 1);
  Engine::Advance(2.0f);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(MainThreadScheduler::PendingCount(), 0);
}

TEST(MainThreadSchedulerTest, ALateTimerHandlesItsDueTimeAndChainsFromIt) {
  // Frames of 0.25 s: a timer due at 0.1 fires at 0.25, and one it arms for 0.3 s is due at 0.4.
  std::vector<double> moments;
  DisposablePtr chained;
  auto first = MainThreadScheduler::Schedule(0.1f, [&] {
    // During a timer's action GameClock::Now gives the due time, not the frame's time. The chained
    // timer is therefore due at 0.1 + 0.3 = 0.4 and runs in the frame that ends at 0.5, without
    // adding the first timer's lateness.
    moments.push_back(engine::GameClock::Now());
    chained = MainThreadScheduler::Schedule(0.3f, [&] { moments.push_back(engine::GameClock::Now()); });
  });
  Engine::Advance(1.0f, 0.25f);
  ASSERT_EQ(moments.size(), 2u);
  EXPECT_NEAR(moments[0], 0.1, 1e-6);
  EXPECT_NEAR(moments[1], 0.4, 1e-6);
  EXPECT_NEAR(engine::GameClock::Now(), Time::TimeSinceStart(), 1e-9) << "outside a timer: the frame's time";
}

TEST(MainThreadSchedulerTest, TimeScaleZeroFreezesScaledTimersButNotRealtimeOnes) {
  int scaled = 0;
  int realtime = 0;
  auto a = MainThreadScheduler::Schedule(1.0f, [&] { ++scaled; });
  auto b = MainThreadScheduler::Schedule(
      1.0f, [&] { ++realtime; }, TimeKind::Realtime);
  Engine::Advance(0.5f);
  Time::SetTimeScale(0.0f);
  // Both timers have half a second behind them here. Five unscaled seconds carry the realtime one
  // past 1.0, while the scaled one stays at 0.5.
  Engine::Advance(5.0f);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(realtime, 1);
  // Resumes where it stood: half a second to go.
  Time::SetTimeScale(1.0f);
  // 0.5 + 0.4 = 0.9 is still short of the delay; the next 0.1 reaches it.
  Engine::Advance(0.4f);
  EXPECT_EQ(scaled, 0);
  Engine::Advance(0.1f);
  EXPECT_EQ(scaled, 1);
}

TEST(MainThreadSchedulerTest, DueAtZeroRunsOnTheNextFrameNeverInsideTheCall) {
  std::vector<long long> frames;
  auto now = MainThreadScheduler::Schedule(0.0f, [&] { frames.push_back(Time::FrameCount()); });
  // A negative delay counts as due now, not as an error, and runs in the same frame as the zero
  // delay.
  auto past = MainThreadScheduler::Schedule(-3.0f, [&] { frames.push_back(Time::FrameCount()); });
  EXPECT_TRUE(frames.empty());
  long long before = Time::FrameCount();
  // A frame of zero length still runs due timers, so they depend on a frame passing and not on
  // time moving.
  Engine::Tick(0.0f);
  EXPECT_EQ(frames, (std::vector<long long>{before + 1, before + 1}));

  // Scheduled from inside a timer of this frame: still the next frame, even at time scale 0.
  frames.clear();
  Time::SetTimeScale(0.0f);
  // The inner handle is discarded at once and its action still runs, so dropping a handle does not
  // cancel a timer. Only Dispose does.
  auto outer = MainThreadScheduler::Schedule(
      0.0f, [&] { MainThreadScheduler::Schedule(0.0f, [&] { frames.push_back(Time::FrameCount()); }); });
  Engine::Tick(0.016f);
  EXPECT_TRUE(frames.empty());
  Engine::Tick(0.016f);
  EXPECT_EQ(frames, (std::vector<long long>{Time::FrameCount()}));
}

TEST(MainThreadSchedulerTest, DisposeCancels) {
  int runs = 0;
  auto handle = MainThreadScheduler::Schedule(0.5f, [&] { ++runs; });
  Engine::Advance(0.25f);
  handle->Dispose();
  // Disposing twice is allowed, so several owners may release the same handle.
  handle->Dispose();
  Engine::Advance(1.0f);
  EXPECT_EQ(runs, 0);
}

TEST(MainThreadSchedulerTest, SameFrameTimersRunInDueOrderTiesInSchedulingOrderAndDisposedOnesNever) {
  std::vector<std::string> order;
  DisposablePtr victim;
  auto late = MainThreadScheduler::Schedule(0.3f, [&] { order.push_back("late"); });
  auto tieA = MainThreadScheduler::Schedule(0.2f, [&] { order.push_back("tieA"); });
  // The action captures victim by reference because that timer is only scheduled further down.
  auto killer = MainThreadScheduler::Schedule(0.1f, [&] {
    order.push_back("killer");
    victim->Dispose();
  });
  auto tieB = MainThreadScheduler::Schedule(0.2f, [&] { order.push_back("tieB"); });
  victim = MainThreadScheduler::Schedule(0.25f, [&] { order.push_back("victim"); });
  // This single frame makes all five timers due, at 0.1, 0.2, 0.2, 0.25 and 0.3. The killer goes
  // first and disposes the victim before its turn, so a timer must be checked for disposal just
  // before it runs, not when the frame starts.
  Engine::Tick(1.0f);
  EXPECT_EQ(order, (std::vector<std::string>{"killer", "tieA", "tieB", "late"}));
}

TEST(MainThreadSchedulerTest, PeriodicRunsOncePerPeriodWithoutBurstsUntilDisposed) {
  int runs = 0;
  auto handle = MainThreadScheduler::SchedulePeriodic(1.0f, [&] { ++runs; });
  Engine::Advance(3.0f, 0.1f);
  EXPECT_EQ(runs, 3);
  // One long frame counts once.
  Engine::Tick(10.0f);
  EXPECT_EQ(runs, 4);
  handle->Dispose();
  Engine::Advance(3.0f, 0.1f);
  EXPECT_EQ(runs, 4);
}

TEST(MainThreadSchedulerTest, PeriodicTimerMayDisposeItselfFromItsAction) {
  int runs = 0;
  DisposablePtr handle;
  handle = MainThreadScheduler::SchedulePeriodic(0.1f, [&] {
    // The second run disposes the timer from within its own action. One second would hold about
    // ten periods of 0.1, so a count of 2 shows that it was not armed again.
    if (++runs == 2) {
      handle->Dispose();
    }
  });
  Engine::Advance(1.0f, 0.05f);
  EXPECT_EQ(runs, 2);
}

TEST(MainThreadSchedulerTest, ThrowingActionIsLoggedAndOthersStillRun) {
  engine::LogCapture log;
  bool ran = false;
  // With equal due times the throwing action runs first. Its exception has to be caught for that
  // action alone, or the second would never run.
  auto bad = MainThreadScheduler::Schedule(0.0f, [] { throw std::runtime_error("boom"); });
  auto good = MainThreadScheduler::Schedule(0.0f, [&] { ran = true; });
  Engine::Tick(0.016f);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Exception in scheduled action: boom"));
}

TEST(MainThreadSchedulerTest, ResetDropsPendingTimers) {
  int runs = 0;
  auto handle = MainThreadScheduler::Schedule(0.1f, [&] { ++runs; });
  MainThreadScheduler::Reset();
  Engine::Advance(1.0f);
  EXPECT_EQ(runs, 0);
  // The handle outlives the timer that Reset dropped, and disposing it must still be accepted.
  handle->Dispose();
}

} // namespace
} // namespace platform::rx
