#include "foundation/synchronization/MovementInterpolation.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Common::Synchronization {
namespace {

constexpr float Step = 0.02f;

struct Sample {
  float time;
  float x;
};

struct TargetCase {
  std::string name;
  // Oldest first, as they arrive.
  std::vector<Sample> samples;
  int pingMilliseconds;
  float step;
  float expectedX;
};

class Target : public testing::TestWithParam<TargetCase> {};

// Where the copy heads for: the received states around the playback moment (0.2 s behind the
// sender's clock, shifted back by the ping).
TEST_P(Target, Cases) {
  const TargetCase& c = GetParam();
  engine::Transform* body = engine::GameObject::Create("copy")->transform();
  MovementInterpolation movement(body, 0.2f, 8.0f, 11.0f, 50);
  for (const Sample& sample : c.samples) {
    movement.OnSerializeNetworkView({sample.x, 0.0f, 0.0f}, {}, sample.time, c.pingMilliseconds);
  }
  movement.DoUpdate(c.step);
  EXPECT_NEAR(movement.DestinationPosition().x, c.expectedX, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    MovementInterpolation, Target,
    testing::Values(TargetCase{"OneState", {{1.0f, 5.0f}}, 0, Step, 5.0f},
                    // Equal stamps: f stays 0, so the older of the two.
                    TargetCase{"EqualStamps", {{1.0f, 3.0f}, {1.0f, 7.0f}}, 0, Step, 3.0f},
                    TargetCase{"BetweenTwo", {{1.0f, 0.0f}, {2.0f, 10.0f}}, 0, Step, 8.2f},
                    TargetCase{"PingMovesPlaybackBack", {{1.0f, 0.0f}, {2.0f, 10.0f}}, 300, Step, 5.2f},
                    // Past 0.9 of the way the state after the newer one is taken instead.
                    TargetCase{"NearTheNewerTakesTheNext", {{1.8f, 0.0f}, {1.9f, 1.0f}, {2.0f, 4.0f}}, 0, 0.095f, 1.9f},
                    // Everything received is older than the playback moment: the target stays.
                    TargetCase{"OnlyStaleStates", {{1.0f, 10.0f}}, 0, 0.5f, 0.0f}),
    [](const testing::TestParamInfo<TargetCase>& info) { return info.param.name; });

struct MoveCase {
  float targetX;
  float expectedX;
};

class Move : public testing::TestWithParam<MoveCase> {};

// Beyond 8 units the copy jumps to its target; closer, a fixed step covers the fraction
// min(d, 11 x step) of the way.
TEST_P(Move, Cases) {
  engine::Transform* body = engine::GameObject::Create("copy")->transform();
  MovementInterpolation movement(body, 0.2f, 8.0f, 11.0f, 50);
  const engine::Quaternion turned = engine::Quaternion::Euler(0.0f, 0.0f, 90.0f);
  movement.OnSerializeNetworkView({GetParam().targetX, 0.0f, 0.0f}, turned, 1.0f, 0);
  movement.DoUpdate(Step);
  EXPECT_NEAR(body->Position().x, GetParam().expectedX, 1e-4f);
  EXPECT_NEAR(engine::Quaternion::Angle(body->Rotation(), turned), 0.0f, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(MovementInterpolation, Move,
                         testing::Values(MoveCase{10.0f, 10.0f}, MoveCase{4.0f, 4.0f * 0.22f},
                                         MoveCase{0.1f, 0.1f * 0.1f}));

TEST(MovementInterpolation, NothingReceivedMovesNothingAndClearKeepsTheNewest) {
  engine::Transform* body = engine::GameObject::Create("copy")->transform();
  body->SetPosition({1.0f, 1.0f, 0.0f});
  MovementInterpolation movement(body, 0.2f, 8.0f, 11.0f, 3);
  movement.DoUpdate(Step);
  EXPECT_EQ(body->Position(), engine::Vector3(1.0f, 1.0f, 0.0f));

  for (float t : {1.0f, 2.0f, 3.0f, 4.0f}) {
    movement.OnSerializeNetworkView({t, 0.0f, 0.0f}, {}, t, 0);
  }
  EXPECT_EQ(movement.SlotsUsed(), 3);
  EXPECT_EQ(movement.States().back().Timestamp, 2.0f);
  movement.Clear();
  EXPECT_EQ(movement.SlotsUsed(), 0);
  for (const InterpolationState& state : movement.States()) {
    EXPECT_EQ(state.Timestamp, 4.0f);
  }
}

} // namespace
} // namespace Common::Synchronization
