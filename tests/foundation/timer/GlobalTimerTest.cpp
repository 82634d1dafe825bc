/*
 * Drives the global timer through simulated frames and checks when its events run, report their
 * remaining time and leave the list. The timer ticks once per second of real frame time, while due
 * times are compared with the injected UTC clock, so the fixture moves both by the same amount.
 * Within a tick, due callbacks run before the tick listeners are told. Tests register events
 * relative to the fixed start time and then step a given number of ticks.
 */
#include "foundation/timer/GlobalTimer.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace std::chrono_literals;
using Marivel::GlobalTimer;
using Marivel::GlobalTimerEventType;

namespace {

// Real time for the frame loop and the injected UTC clock move together, one frame at a time.
class GlobalTimerTest : public testing::Test {
protected:
  using TimePoint = std::chrono::system_clock::time_point;

  // The clock is set first so that the start time is "now" when a test registers its events.
  void SetUp() override {
    engine::Clock::SetUtcNow(start);
    GlobalTimer::OnTickEvent().Add([this] { ++ticks; });
  }

  // The clock moves before the engine tick, so code run in this frame sees the UTC time at the end
  // of the frame. The step comes from a float, so 0.1 s is not exact, and tests compare remaining
  // times with ranges.
  void Frame(float seconds) {
    engine::Clock::Advance(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<float>(seconds)));
    engine::Engine::Tick(seconds);
  }

  // Runs frames of 0.1 s until `count` more ticks came.
  void RunTicks(int count) {
    const int target = ticks + count;
    // The limit of 20 frames, or 2 s, per expected tick turns a stopped timer into a failed check
    // and not an endless loop.
    for (int frame = 0; frame < 20 * count && ticks < target; ++frame) {
      Frame(0.1f);
    }
    // A failed ASSERT leaves this helper only; the calling test goes on with its next line.
    ASSERT_EQ(ticks, target);
  }

  const TimePoint start = std::chrono::sys_days{std::chrono::year{2024} / 5 / 6} + 10h;
  int ticks = 0;
};

TEST_F(GlobalTimerTest, DueEventsRunAndLeaveTheListWhileOthersReportTheirRemainingTime) {
  std::vector<std::string> order;
  std::vector<std::pair<GlobalTimerEventType, GlobalTimer::TimeSpan>> reports;
  // Due after 2.5 s, so the first two ticks only report it and the third runs it.
  GlobalTimer::RegisterEvent(GlobalTimerEventType::BlueEnergyRestore, start + 2500ms, [&] { order.push_back("blue"); });
  GlobalTimer::RegisterEvent(GlobalTimerEventType::PurpleEnergyRestore, start - 1s, [&] { order.push_back("purple"); });
  // An event may come without a callback; it still leaves the list once it is due.
  GlobalTimer::RegisterEvent(GlobalTimerEventType::TimedReward, start - 1s, nullptr);
  GlobalTimer::OnTimeSpanTickEvent().Add(
      [&](GlobalTimerEventType type, GlobalTimer::TimeSpan left) { reports.emplace_back(type, left); });
  GlobalTimer::OnTickEvent().Add([&] { order.push_back("tick"); });

  // Already past at registration, yet nothing runs before the first tick, a real second later.
  EXPECT_TRUE(order.empty());
  // 0.9 s is just short of a full second, so no tick may come yet.
  Frame(0.9f);
  EXPECT_EQ(ticks, 0);

  RunTicks(1);
  // Only the overdue event with a callback adds an entry, and it does so before the tick listener.
  EXPECT_EQ(order, (std::vector<std::string>{"purple", "tick"}));
  EXPECT_EQ(GlobalTimer::GetEventByType(GlobalTimerEventType::PurpleEnergyRestore), nullptr);
  EXPECT_EQ(GlobalTimer::GetEventByType(GlobalTimerEventType::TimedReward), nullptr);
  // Events that ran in this tick are not reported, so only the blue one is left. The tick comes at
  // about 1.0 to 1.1 s, which leaves roughly 1.4 to 1.5 s of its 2.5 s.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].first, GlobalTimerEventType::BlueEnergyRestore);
  EXPECT_GT(reports[0].second, 1300ms);
  EXPECT_LT(reports[0].second, 1600ms);

  RunTicks(1);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_GT(reports[1].second, 0ms);
  // About one second passes between ticks, so the remaining time must drop by more than 900 ms.
  EXPECT_LT(reports[1].second, reports[0].second - 900ms);

  RunTicks(1);
  // At about 3 s the blue event is past its 2.5 s. It runs ahead of that tick's listener and gives
  // no third report, so a report never announces an event that has just run.
  EXPECT_EQ(order, (std::vector<std::string>{"purple", "tick", "tick", "blue", "tick"}));
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_EQ(GlobalTimer::GetEventByType(GlobalTimerEventType::BlueEnergyRestore), nullptr);
}

TEST_F(GlobalTimerTest, APendingTypeKeepsItsEventButNoneEventsAreNeverMerged) {
  int blueRuns = 0;
  int noneRuns = 0;
  GlobalTimer::RegisterEvent(GlobalTimerEventType::BlueEnergyRestore, start + 5s, [&] { blueRuns += 1; });
  // This type is already pending, so the second registration is dropped along with its earlier
  // time. The step of 100 would show in the count if this callback ever ran.
  GlobalTimer::RegisterEvent(GlobalTimerEventType::BlueEnergyRestore, start + 1s, [&] { blueRuns += 100; });
  // The None type does not identify an event, so both registrations stay and both callbacks run.
  GlobalTimer::RegisterEvent(GlobalTimerEventType::None, start + 1s, [&] { ++noneRuns; });
  GlobalTimer::RegisterEvent(GlobalTimerEventType::None, start + 1s, [&] { ++noneRuns; });

  ASSERT_NE(GlobalTimer::GetEventByType(GlobalTimerEventType::BlueEnergyRestore), nullptr);
  EXPECT_EQ(GlobalTimer::GetEventByType(GlobalTimerEventType::BlueEnergyRestore)->TargetDateTimeUtc(), start + 5s);

  RunTicks(2);
  EXPECT_EQ(noneRuns, 2);
  EXPECT_EQ(blueRuns, 0);
  // Two plus three ticks bring the clock to the 5 s of the first registration, which then runs
  // once.
  RunTicks(3);
  EXPECT_EQ(blueRuns, 1);
}

TEST_F(GlobalTimerTest, ACallbackMayRegisterItsSuccessorWhichWaitsForTheNextTick) {
  int runs = 0;
  // The lambda refers to its own variable, which must outlive all ticks that may call it. The
  // first run registers a copy of itself, the second a null callback, which ends the chain.
  std::function<void()> restore = [&] {
    ++runs;
    // Already due: still not examined before the next tick.
    GlobalTimer::RegisterEvent(GlobalTimerEventType::BlueEnergyRestore, start, runs < 2 ? restore : nullptr);
  };
  GlobalTimer::RegisterEvent(GlobalTimerEventType::BlueEnergyRestore, start, restore);

  RunTicks(1);
  EXPECT_EQ(runs, 1);
  // The successor is on the list although its type was just being handled. The running event must
  // therefore leave the list before its callback is called, or the new one would be dropped as a
  // duplicate.
  EXPECT_NE(GlobalTimer::GetEventByType(GlobalTimerEventType::BlueEnergyRestore), nullptr);
  RunTicks(1);
  EXPECT_EQ(runs, 2);
}

TEST_F(GlobalTimerTest, CallbacksThatRemoveEventsDuringTheTickAreSafe) {
  std::vector<std::string> ran;
  std::vector<GlobalTimerEventType> reported;
  GlobalTimer::OnTimeSpanTickEvent().Add(
      [&](GlobalTimerEventType type, GlobalTimer::TimeSpan) { reported.push_back(type); });
  GlobalTimer::RegisterEvent(GlobalTimerEventType::RefreshDailyQuests, start, [&] { ran.push_back("quests"); });
  // Not due for an hour, so it would be reported in this tick if it were still on the list. The
  // empty report list below shows that the removal took effect at once.
  GlobalTimer::RegisterEvent(GlobalTimerEventType::LeaderboardReset, start + 1h, [&] { ran.push_back("leaderboard"); });
  GlobalTimer::RegisterEvent(GlobalTimerEventType::None, start, [&] { ran.push_back("none"); });
  // Walked first (the walk goes from the newest): it empties the rest of the list.
  GlobalTimer::RegisterEvent(GlobalTimerEventType::TimedReward, start, [&] {
    ran.push_back("reward");
    GlobalTimer::RemoveEventByType(GlobalTimerEventType::None);
    GlobalTimer::RemoveEventByType(GlobalTimerEventType::LeaderboardReset);
    GlobalTimer::RemoveEventByType(GlobalTimerEventType::RefreshDailyQuests);
  });

  RunTicks(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"reward"}));
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(GlobalTimer::GetEventByType(GlobalTimerEventType::LeaderboardReset), nullptr);
  // A second tick shows that the removed events were dropped for good and not just put off.
  RunTicks(1);
  EXPECT_EQ(ran.size(), 1u);
}

TEST_F(GlobalTimerTest, AThrowingCallbackIsLoggedAndTheTickGoesOn) {
  engine::LogCapture log;
  bool otherRan = false;
  GlobalTimer::RegisterEvent(GlobalTimerEventType::None, start, [&] { otherRan = true; });
  // Registered last and therefore walked first, so the other callback can only run if the walk
  // continues after the exception.
  GlobalTimer::RegisterEvent(GlobalTimerEventType::BotJoinDelay, start, [] { throw std::runtime_error("bot gone"); });

  RunTicks(1);
  EXPECT_TRUE(otherRan);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Exception in GlobalTimer event callback: bot gone"));
  EXPECT_EQ(GlobalTimer::GetEventByType(GlobalTimerEventType::BotJoinDelay), nullptr);
}

TEST_F(GlobalTimerTest, TicksOnRealTimeWhileTheTimeScaleIsZero) {
  // A time scale of zero stops scaled game time, but the timer must keep counting real time.
  engine::Time::SetTimeScale(0.0f);
  bool ran = false;
  GlobalTimer::RegisterEvent(GlobalTimerEventType::BattleCooldown, start + 1500ms, [&] { ran = true; });

  // 31 frames make 3.1 s. The extra frame absorbs float rounding, so that exactly three ticks have
  // come.
  for (int frame = 0; frame < 31; ++frame) {
    Frame(0.1f);
  }
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(ran);
}

TEST_F(GlobalTimerTest, KeepsTickingAcrossSceneLoads) {
  engine::SceneManager::RegisterScene("MainMenu", [](engine::Scene&) { engine::GameObject::Create("Menu"); });
  // One tick before the load proves that the timer is already running when the scene changes.
  RunTicks(1);

  ASSERT_TRUE(engine::SceneManager::LoadScene("MainMenu"));
  // The helper object has to survive the scene change, and the tick below shows that it still
  // drives the timer.
  EXPECT_NE(engine::GameObject::Find("GlobalTimerHelper"), nullptr);
  bool ran = false;
  GlobalTimer::RegisterEvent(GlobalTimerEventType::RefreshFriendsCharacterUsage, start, [&] { ran = true; });
  RunTicks(1);
  EXPECT_TRUE(ran);
}

} // namespace
