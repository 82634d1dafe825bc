#include "frontend/sdl/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;
using frontend::sdl::FramePacer;
using frontend::sdl::FrameRates;
using frontend::sdl::Pacing;
using frontend::sdl::Presentation;
using TimePoint = FramePacer::Clock::time_point;

// A clock that moves only when a frame works or the pacer sleeps; each sleep wakes up late by
// `overshoot`, as a real one does.
class FramePacerTest : public testing::Test {
protected:
  FramePacer Make(Pacing pacing) {
    return FramePacer(
        pacing, [this] { return now; },
        [this](TimePoint until) {
          sleeps.push_back(until);
          now = std::max(now, until) + overshoot;
        });
  }

  TimePoint start{std::chrono::seconds(1000)};
  TimePoint now = start;
  std::chrono::nanoseconds overshoot{0};
  std::vector<TimePoint> sleeps;
};

TEST(FramePacerCeiling, TargetIsACeilingCappedWhereAWindowShows) {
  struct Case {
    int target;
    int display;
    Presentation present;
    double expected;
  };
  const Case cases[] = {
      // Headless, nobody watches a display: the game's own rate, as the start-up sets it.
      {3000, 0, Presentation::Headless, 3000.0},
      {0, 0, Presentation::Headless, 60.0},
      // A window that does not wait for the display: its rate, or a desktop rate when it gives none.
      {3000, 75, Presentation::Immediate, 75.0},
      {3000, 0, Presentation::Immediate, 240.0},
      {30, 144, Presentation::Immediate, 30.0},
      {-1, 0, Presentation::Immediate, 60.0},
      // With vertical sync the display leads; the pacer only guards above it.
      {3000, 60, Presentation::VSync, 75.0},
      {3000, 0, Presentation::VSync, 240.0},
      {30, 60, Presentation::VSync, 30.0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(FramePacer::Ceiling({c.target, c.display, c.present}), c.expected)
        << "target " << c.target << ", display " << c.display << ", presentation " << static_cast<int>(c.present);
  }
}

TEST_F(FramePacerTest, LateWakeUpsDoNotAddUp) {
  FramePacer pacer = Make(Pacing::RealTime);
  overshoot = 300us;
  const FrameRates rates{3000, 0, Presentation::Immediate};
  for (int frame = 0; frame < 240; ++frame) {
    now += 1ms; // the frame's work
    pacer.EndFrame(rates);
  }
  ASSERT_EQ(sleeps.size(), 240u);
  // Each deadline is one 240 Hz frame after the one before, however late the sleep ended.
  const auto interval =
      std::chrono::duration_cast<FramePacer::Clock::duration>(std::chrono::duration<double>(1.0 / 240));
  for (std::size_t i = 1; i < sleeps.size(); ++i) {
    ASSERT_EQ(sleeps[i] - sleeps[i - 1], interval) << "frame " << i;
  }
  // 240 frames take one second (and one wake-up's lateness), not 240 late wake-ups more.
  EXPECT_LT(now - start, 1s + 1ms + 2 * overshoot);
  EXPECT_GT(now - start, 1s);
}

TEST_F(FramePacerTest, AFrameLateByLessThanAFrameIsMadeUpALongStallIsNot) {
  FramePacer pacer = Make(Pacing::RealTime);
  const FrameRates rates{100, 0, Presentation::Immediate}; // 10 ms frames
  pacer.EndFrame(rates);
  ASSERT_EQ(sleeps.back(), start + 10ms);

  // One 15 ms frame: the next one runs at once and the one after is back on the 10 ms grid.
  now += 15ms;
  pacer.EndFrame(rates);
  EXPECT_EQ(sleeps.size(), 1u);
  pacer.EndFrame(rates);
  EXPECT_EQ(sleeps.back(), start + 30ms);

  // A 200 ms stall: no burst of frames to catch up, pacing starts again from where it is.
  now += 200ms;
  const TimePoint stalled = now;
  pacer.EndFrame(rates);
  pacer.EndFrame(rates);
  EXPECT_EQ(sleeps.back(), stalled + 10ms);
}

TEST_F(FramePacerTest, FixedStepsNeverWait) {
  FramePacer pacer = Make(Pacing::FixedStep);
  for (int frame = 0; frame < 10; ++frame) {
    pacer.EndFrame({3000, 60, Presentation::Immediate});
    pacer.EndIdleFrame();
  }
  EXPECT_TRUE(sleeps.empty());
  EXPECT_EQ(now, start);
}

TEST_F(FramePacerTest, TheBackgroundWaitsLongThenPacingStartsAfresh) {
  FramePacer pacer = Make(Pacing::RealTime);
  const FrameRates rates{60, 0, Presentation::Immediate};
  pacer.EndFrame(rates);
  pacer.EndIdleFrame();
  EXPECT_EQ(sleeps.back(),
            start + std::chrono::duration_cast<FramePacer::Clock::duration>(1s / 60.0) + FramePacer::BackgroundWait);
  const TimePoint back = now;
  pacer.EndFrame(rates);
  EXPECT_EQ(sleeps.back(), back + std::chrono::duration_cast<FramePacer::Clock::duration>(1s / 60.0));
}

} // namespace
