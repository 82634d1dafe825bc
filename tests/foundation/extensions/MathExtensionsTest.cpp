/*
 * Runs HasSameSign over a table of float pairs, NaN and both zeros included.
 */
#include "foundation/extensions/MathExtensions.h"

#include <gtest/gtest.h>

#include <limits>

using Common::Extensions::MathExtensions;

TEST(MathExtensions, SameSignTreatsZeroAsItsOwnSign) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float a, b;
    bool same;
  };
  // -0.0f equals 0.0f, so the two zeros match. NaN equals nothing, itself included, so both NaN
  // rows expect false.
  const Case cases[] = {
      {1.0f, 5.0f, true},  {-1.0f, -0.1f, true}, {1.0f, -1.0f, false}, {0.0f, 0.0f, true}, {0.0f, -0.0f, true},
      {0.0f, 2.0f, false}, {-3.0f, 0.0f, false}, {nan, 0.0f, false},   {nan, nan, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MathExtensions::HasSameSign(c.a, c.b), c.same) << c.a << " " << c.b;
  }
}
