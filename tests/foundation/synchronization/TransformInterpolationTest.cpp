/*
 * Checks the static blending of positions and rotations at fractions inside and outside 0 to 1,
 * and with both signs of a quaternion.
 */
#include "foundation/synchronization/TransformInterpolation.h"

#include <gtest/gtest.h>

namespace Common::Synchronization {
namespace {

TEST(TransformInterpolation, FractionIsClampedAndRotationTakesTheShortWay) {
  const engine::Vector3 from{0.0f, 0.0f, 0.0f};
  const engine::Vector3 to{10.0f, 0.0f, 0.0f};
  // Outside the range the result stops at an end: 2 gives x = 10 rather than 20, and -1 gives 0
  // rather than -10.
  EXPECT_EQ(TransformInterpolation::InterpolatePosition(from, to, 2.0f), to);
  EXPECT_EQ(TransformInterpolation::InterpolatePosition(from, to, -1.0f), from);
  EXPECT_EQ(TransformInterpolation::InterpolatePosition(from, to, 0.25f), engine::Vector3(2.5f, 0.0f, 0.0f));

  const engine::Quaternion quarter = engine::Quaternion::Euler(0.0f, 0.0f, 90.0f);
  const engine::Quaternion half = TransformInterpolation::InterpolateRotation({}, quarter, 0.5f);
  EXPECT_NEAR(engine::Quaternion::Angle(half, engine::Quaternion::Euler(0.0f, 0.0f, 45.0f)), 0.0f, 0.01f);
  // -q is the same rotation as q: halfway there is still 45 degrees, not a turn the long way round.
  const engine::Quaternion flipped{-quarter.x, -quarter.y, -quarter.z, -quarter.w};
  const engine::Quaternion viaFlipped = TransformInterpolation::InterpolateRotation({}, flipped, 0.5f);
  // The comparison is by angle, since q and -q differ in every component yet turn an object alike.
  EXPECT_NEAR(engine::Quaternion::Angle(viaFlipped, engine::Quaternion::Euler(0.0f, 0.0f, 45.0f)), 0.0f, 0.01f);
  // A fraction of 3 stops at 90 degrees instead of going on to 270.
  EXPECT_NEAR(engine::Quaternion::Angle(TransformInterpolation::InterpolateRotation({}, quarter, 3.0f), quarter), 0.0f,
              0.01f);
}

} // namespace
} // namespace Common::Synchronization
