/*
 * Compares two routes to the device vibrator through the list of calls the engine records. The
 * facade passes durations, patterns and cancels on unchanged, while EngineVibrator reduces both
 * forms of Vibrate to the default buzz.
 */
#include "foundation/helpers/game/Vibration.h"

#include "engine/platform/Vibrator.h"
#include "foundation/helpers/game/EngineVibrator.h"

#include <gtest/gtest.h>

namespace Marivel::Helpers::Vibration {
namespace {

using Kind = engine::VibrationCall::Kind;

TEST(VibrationTest, TheFacadeHandsEveryFormToTheDeviceService) {
  EXPECT_TRUE(Vibration::HasVibrator());
  Vibration::Vibrate();
  Vibration::Vibrate(250);
  Vibration::Vibrate({0, 100, 50}, 1);
  Vibration::Cancel();
  const auto& calls = engine::Vibrator::Calls();
  // The size is asserted first because the lines below index into the list.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].kind, Kind::Default);
  EXPECT_EQ(calls[1].kind, Kind::Milliseconds);
  EXPECT_EQ(calls[1].milliseconds, 250);
  EXPECT_EQ(calls[2].kind, Kind::Pattern);
  EXPECT_EQ(calls[2].pattern, (std::vector<long long>{0, 100, 50}));
  EXPECT_EQ(calls[2].repeat, 1);
  EXPECT_EQ(calls[3].kind, Kind::Cancel);
}

TEST(VibrationTest, TheEngineVibratorOnlyBuzzes) {
  EngineVibrator vibrator;
  vibrator.Vibrate(250);
  vibrator.Vibrate({0, 100}, -1);
  vibrator.Cancel();
  const auto& calls = engine::Vibrator::Calls();
  // Three calls leave two records: the duration and the pattern are lost, and Cancel reaches the
  // device not at all.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].kind, Kind::Default);
  EXPECT_EQ(calls[1].kind, Kind::Default);
}

} // namespace
} // namespace Marivel::Helpers::Vibration
