#include "dancers/bots/SubtractiveRandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using Marivel::Dancers::SubtractiveRandom;

std::vector<int> Rolls(SubtractiveRandom& random, int count, int min, int max) {
  std::vector<int> result;
  for (int i = 0; i < count; ++i) {
    result.push_back(random.Next(min, max));
  }
  return result;
}

// Pinned sequences: every client and compiler must draw exactly these for a bot's seed.
TEST(SubtractiveRandomTest, FixedSeedsGiveFixedSequences) {
  struct Case {
    std::int32_t seed;
    std::vector<int> rolls;
  };
  const std::vector<Case> cases{
      {0, {72, 81, 76, 55, 20, 55, 90, 44, 97, 27}},
      {42, {66, 14, 12, 52, 16, 26, 72, 51, 17, 76}},
      {-7, {38, 87, 66, 5, 36, 67, 4, 95, 84, 85}},
      // The extremes fold onto the same start as 0 (|INT_MIN| has no int value).
      {INT_MAX, {72, 81, 76, 55, 20, 55, 90, 44, 97, 27}},
      {INT_MIN, {72, 81, 76, 55, 20, 55, 90, 44, 97, 27}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    SubtractiveRandom random(c.seed);
    EXPECT_EQ(Rolls(random, 10, 0, 100), c.rolls);
  }

  SubtractiveRandom raw(12345);
  const std::vector<std::int32_t> samples{143337951, 150666398, 1663795458, 1097663221, 1712597933};
  for (std::int32_t expected : samples) {
    EXPECT_EQ(raw.NextSample(), expected);
  }
}

TEST(SubtractiveRandomTest, RangesKeepTheirBoundsAndEmptyRangesAnswerMin) {
  SubtractiveRandom wide(99);
  // The whole int range needs 64-bit intermediate arithmetic.
  EXPECT_EQ(Rolls(wide, 3, INT_MIN, INT_MAX), (std::vector<int>{-230427682, 1570963748, 2009330640}));
  EXPECT_EQ(Rolls(wide, 6, 5, 8), (std::vector<int>{7, 7, 5, 5, 5, 5}));

  SubtractiveRandom random(1);
  for (int i = 0; i < 2000; ++i) {
    const int value = random.Next(-3, 4);
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 4);
  }
  // An empty or reversed range draws nothing and answers min.
  SubtractiveRandom a(5);
  SubtractiveRandom b(5);
  EXPECT_EQ(a.Next(10, 10), 10);
  EXPECT_EQ(a.Next(10, 3), 10);
  EXPECT_EQ(a.Next(0, 100), b.Next(0, 100));
}

} // namespace
