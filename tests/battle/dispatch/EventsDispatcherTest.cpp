/*
 * Builds small event lists, hands them to a dispatcher and moves engine time forward by hand to
 * see what it signals and when. The pure parts, spawn times and the sorting and numbering of
 * events, are checked without advancing time. The timed tests subscribe before dispatching starts
 * and then count created events, the last-event signal and the completion signal. Time scale is
 * global, so the test that freezes it also restores it.
 */
#include "battle/dispatch/EventsDispatcher.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "platform/rx/MainThreadScheduler.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

// Only type, spawn delay and lifetime vary; the tests tell events apart by pointer.
EventModelPtr Make(EventTypes type, float spawnDelay, float lifeTime = 1.0f) {
  return std::make_shared<EventModel>(0, type, spawnDelay, lifeTime, 0.0f, 100.0f, engine::Vector2{}, engine::Vector2{},
                                      0, 0, 0, 0, 1, 0.0f, false);
}

TEST(EventsDispatcherTest, SpawnTimesFollowTheFormula) {
  const auto base = Make(EventTypes::Tap, 2.0f);
  EXPECT_EQ(EventsDispatcher::GetSpawnTime(5.0f, *Make(EventTypes::Tap, 10.0f, 1.5f), 2.0f),
            5.0f - 2.0f + 10.0f - 1.5f - 0.7f + 0.1f);
  // A break counts 1.0 in place of its own lifetime of 3.0, giving 11.4, while the tap above
  // subtracts its real 1.5 and gives 10.9.
  EXPECT_EQ(EventsDispatcher::GetSpawnTime(5.0f, *Make(EventTypes::Break, 10.0f, 3.0f), 2.0f),
            5.0f - 2.0f + 10.0f - 1.0f - 0.7f + 0.1f);
}

// a and b share a delay, so they must keep their input order. Numbering restarts at each Break and
// Showtime, which take 0 themselves, and the first segment starts at 1. Only the Break adds to the
// brake count.
TEST(EventsDispatcherTest, SortsStablyAndNumbersSegments) {
  auto a = Make(EventTypes::Tap, 1.0f);
  auto b = Make(EventTypes::Tap, 1.0f);
  auto brk = Make(EventTypes::Break, 2.0f);
  auto hold = Make(EventTypes::Hold, 3.0f);
  auto show = Make(EventTypes::Showtime, 4.0f);
  auto last = Make(EventTypes::Tap, 5.0f);
  EventsDispatcher dispatcher({last, a, show, b, hold, brk}, nullptr);
  const std::vector<EventModelPtr> sorted{a, b, brk, hold, show, last};
  EXPECT_EQ(dispatcher.Events(), sorted);
  dispatcher.StartDispatching(0.0f, nullptr);
  std::vector<int> indexes;
  for (const auto& e : dispatcher.Events()) indexes.push_back(e->Index());
  EXPECT_EQ(indexes, (std::vector<int>{1, 2, 0, 1, 0, 1}));
  EXPECT_EQ(dispatcher.GetBrakeCount(), 1);
}

// In scaled time the stops are 0.5, 3.5, 4.8 and 5.8 s. Both spawns fall before 3.5, the end at
// 4.4 before 4.8, and completion one finish delay later, at 5.4, before 5.8. The ten frozen
// seconds add nothing.
TEST(EventsDispatcherTest, FiresOnScaledTimeAndFreezesAtTimeScaleZero) {
  auto level = std::make_shared<GameLevel>();
  level->SessionParameters.qteFinishDelay = 1.0f;
  EventsDispatcher dispatcher({Make(EventTypes::Tap, 2.0f), Make(EventTypes::Tap, 4.0f)}, level);
  std::vector<double> created;
  int last = 0;
  int completed = 0;
  dispatcher.EventCreated.Add([&](EventModelPtr) { created.push_back(platform::rx::MainThreadScheduler::Now()); });
  dispatcher.LastEvent.Add([&] { ++last; });
  dispatcher.WorkCompleted.Add([&] { ++completed; });
  const double start = platform::rx::MainThreadScheduler::Now();
  dispatcher.StartDispatching(3.0f, nullptr); // spawns at 1.4 and 3.4, end 4.4, completion 5.4
  engine::Engine::Advance(0.5f);
  engine::Time::SetTimeScale(0.0f);
  engine::Engine::Advance(10.0f);
  EXPECT_TRUE(created.empty());
  engine::Time::SetTimeScale(1.0f);
  engine::Engine::Advance(3.0f);
  ASSERT_EQ(created.size(), 2u);
  // The tolerance leaves room for an event to fire on the first frame after it is due.
  EXPECT_NEAR(created[0] - start, 1.4, 0.02);
  EXPECT_NEAR(created[1] - start, 3.4, 0.02);
  EXPECT_EQ(last, 0);
  engine::Engine::Advance(1.3f);
  EXPECT_EQ(last, 1);
  EXPECT_EQ(completed, 0);
  engine::Engine::Advance(1.0f);
  EXPECT_EQ(completed, 1);
}

TEST(EventsDispatcherTest, StopBeforeTheFirstEventSilencesEverything) {
  EventsDispatcher dispatcher({Make(EventTypes::Tap, 2.0f)}, nullptr);
  int calls = 0;
  dispatcher.EventCreated.Add([&](EventModelPtr) { ++calls; });
  dispatcher.LastEvent.Add([&] { ++calls; });
  dispatcher.WorkCompleted.Add([&] { ++calls; });
  dispatcher.StartDispatching(3.0f, nullptr);
  dispatcher.StopDispatching();
  engine::Engine::Advance(10.0f);
  EXPECT_EQ(calls, 0);
}

// Breaks sit at positions 2, 7 and 12, and brakeIndex counts them from zero. Index 0 yields events
// 3 to 6, without the break on either side. Nothing is created for the last break, though events
// 13 and 14 follow it, nor for index 7, which matches no break. Completion is still signalled once
// in each run.
TEST(EventsDispatcherTest, DispatchesTheSegmentAfterABreak) {
  std::vector<EventModelPtr> events;
  for (int i = 0; i < 15; ++i) {
    const bool isBreak = i == 2 || i == 7 || i == 12;
    events.push_back(Make(isBreak ? EventTypes::Break : EventTypes::Tap, static_cast<float>(i)));
  }
  const auto run = [&](int brakeIndex) {
    EventsDispatcher dispatcher(events, nullptr);
    std::vector<EventModelPtr> created;
    int completed = 0;
    dispatcher.EventCreated.Add([&](EventModelPtr e) { created.push_back(e); });
    dispatcher.WorkCompleted.Add([&] { ++completed; });
    dispatcher.StartDispatchingAfterBreak(brakeIndex, 10.0f, nullptr);
    engine::Engine::Advance(20.0f, 0.05f);
    EXPECT_EQ(completed, 1);
    return created;
  };
  EXPECT_EQ(run(0), (std::vector<EventModelPtr>{events[3], events[4], events[5], events[6]}));
  EXPECT_EQ(run(1), (std::vector<EventModelPtr>{events[8], events[9], events[10], events[11]}));
  EXPECT_TRUE(run(2).empty());
  EXPECT_TRUE(run(7).empty());
}

} // namespace
} // namespace Marivel
