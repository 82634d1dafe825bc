/*
 * Checks ease curves through EaseEvaluate alone, without running any tween. The first test casts
 * an index over the enum range to check the shared end points and the clamp, and the second
 * compares chosen mid-curve points.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

namespace platform::tween {
namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // The loop relies on Linear being first, InOutBounce last and the values between them being
  // contiguous; a curve placed outside that range would go untested.
  for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
    Ease ease = static_cast<Ease>(i);
    EXPECT_NEAR(EaseEvaluate(ease, 0.0f), 0.0f, 1e-4f) << i;
    EXPECT_NEAR(EaseEvaluate(ease, 1.0f), 1.0f, 1e-4f) << i;
    EXPECT_NEAR(EaseEvaluate(ease, 2.0f), 1.0f, 1e-4f) << i; // clamped
  }
}

TEST(EaseTest, CurvesHaveTheirShape) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  for (Case c : {Case{Ease::Linear, 0.3f, 0.3f}, Case{Ease::InQuad, 0.5f, 0.25f}, Case{Ease::OutQuad, 0.5f, 0.75f},
                 Case{Ease::InOutQuad, 0.25f, 0.125f}, Case{Ease::InCubic, 0.5f, 0.125f},
                 Case{Ease::OutCubic, 0.5f, 0.875f}, Case{Ease::InOutSine, 0.5f, 0.5f},
                 Case{Ease::InQuint, 0.5f, 0.03125f}, Case{Ease::OutCirc, 0.5f, 0.8660254f}}) {
    EXPECT_NEAR(EaseEvaluate(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease);
  }
  // Back and elastic curves leave the 0..1 range on purpose, so a caller must not assume a bounded
  // result.
  EXPECT_GT(EaseEvaluate(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_LT(EaseEvaluate(Ease::InBack, 0.2f), 0.0f);
  EXPECT_GT(EaseEvaluate(Ease::OutElastic, 0.1f), 1.0f);
}

} // namespace
} // namespace platform::tween
