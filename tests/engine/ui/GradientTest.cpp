/*
 * Evaluates a gradient with separate colour and alpha keys at, between and beyond those keys, then
 * in fixed mode.
 */
#include "engine/ui/Gradient.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Gradient, EvaluateBlendsNeighbouringKeysAndHoldsTheEnds) {
  Gradient gradient({{Color{1, 0, 0, 1}, 0.2f}, {Color{0, 0, 1, 1}, 0.6f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
  struct Case {
    float t;
    Color expected;
  };
  // At 0.4, halfway between the colour keys, red and blue are 0.5 each, while alpha is 1 - 0.4.
  const Case cases[] = {
      {0.0f, {1, 0, 0, 1}},    {0.2f, {1, 0, 0, 0.8f}}, {0.4f, {0.5f, 0, 0.5f, 0.6f}},
      {0.6f, {0, 0, 1, 0.4f}}, {1.5f, {0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    Color got = gradient.Evaluate(c.t);
    EXPECT_NEAR(got.r, c.expected.r, 1e-5f);
    EXPECT_NEAR(got.b, c.expected.b, 1e-5f);
    EXPECT_NEAR(got.a, c.expected.a, 1e-5f);
  }
  gradient.SetMode(GradientMode::Fixed);
  // Fixed mode takes the next key's colour unblended.
  EXPECT_EQ(gradient.Evaluate(0.4f).b, 1.0f);
}
