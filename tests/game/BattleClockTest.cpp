// The shipped level 0 danced through the real HUD by a finger whose touches come at random moments
// inside frames, each with its own event time: at 30, 60 and 144 frames a second every marker must
// rate its deciding press as of the moment the finger acted, against the dispatcher's schedule,
// to within a millisecond (taps, both Double fingers, hold presses and their releases, swipes).

#include "tests/game/support/FingerDance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace Marivel {
namespace {

class BattleClock : public ::testing::TestWithParam<int> {
protected:
  void TearDown() override {
    if (game.battle != nullptr) {
      game.Leave();
    }
  }

  Soak::HeadlessBattle game;
};

TEST_P(BattleClock, PressesRatedAtTheirOwnTime) {
  const int fps = GetParam();
  game.Prepare(Soak::ShippedLevel0(), Soak::ShippedQTERoot(), 1);
  ASSERT_TRUE(game.Start());
  Soak::FingerDance finger(game, fps, 20261227u + static_cast<unsigned>(fps));
  ASSERT_TRUE(finger.Run()) << "the level was never completed";

  const auto presses = finger.Presses();
  ASSERT_EQ(presses.size(), 35u) << "every local marker was danced";
  std::set<EventTypes> kinds;
  int misses = 0;
  for (const auto& press : presses) {
    kinds.insert(press.type);
    if (press.expectMiss) {
      ++misses;
      EXPECT_EQ(press.reported, -1.0f) << press.eventId << ": a hold let go half way is a miss";
      continue;
    }
    EXPECT_NEAR(press.errorSeconds, 0.0, 0.001)
        << press.eventId << " (type " << static_cast<int>(press.type) << ") at " << fps << " fps: true ratio "
        << press.trueRatio << ", reported " << press.reported;
  }
  EXPECT_EQ(kinds.size(), 4u) << "taps, holds, doubles and swipes";
  EXPECT_GT(misses, 0);
}

INSTANTIATE_TEST_SUITE_P(Rates, BattleClock, ::testing::Values(30, 60, 144),
                         [](const auto& info) { return std::to_string(info.param) + "fps"; });

} // namespace
} // namespace Marivel
