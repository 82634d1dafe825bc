/*
 * Checks the shared static Random generator: the same seed repeats the same draws, and ranges keep
 * their limits. InitState comes first in each test, so results do not depend on earlier draws.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using engine::Random;

TEST(Random, SeedingMakesDrawsRepeatable) {
  auto draw = [] {
    std::vector<float> values;
    // Mixes float and int draws, so both kinds must follow from the seed.
    for (int i = 0; i < 5; ++i) {
      values.push_back(Random::Value());
      values.push_back(static_cast<float>(Random::Range(0, 1000)));
    }
    return values;
  };
  Random::InitState(2024);
  const auto first = draw();
  Random::InitState(2024);
  EXPECT_EQ(draw(), first);
}

TEST(Random, RangesKeepTheirBounds) {
  Random::InitState(1);
  std::set<int> seen;
  for (int i = 0; i < 3000; ++i) {
    const float unit = Random::Value();
    ASSERT_GE(unit, 0.0f);
    ASSERT_LE(unit, 1.0f);

    const int whole = Random::Range(2, 6); // upper end excluded
    ASSERT_GE(whole, 2);
    ASSERT_LT(whole, 6);
    seen.insert(whole);

    const float between = Random::Range(-1.5f, 2.5f);
    ASSERT_GE(between, -1.5f);
    ASSERT_LE(between, 2.5f);
    // Swapped ends are accepted and cover the same span.
    const float reversed = Random::Range(2.5f, -1.5f);
    ASSERT_GE(reversed, -1.5f);
    ASSERT_LE(reversed, 2.5f);
  }
  // Every value from 2 to 5 must turn up, so an end that is never reached is noticed too.
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}
