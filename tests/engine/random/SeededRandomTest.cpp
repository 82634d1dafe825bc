#include "engine/random/SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <set>
#include <vector>

using engine::SeededRandom;

// These numbers are what every client computes for the seed; a change here breaks bots in mixed
// rooms, so they are pinned on purpose.
TEST(SeededRandom, DrawsThePinnedSequenceOnEveryPlatform) {
  SeededRandom reference(0);
  EXPECT_EQ(reference.NextUInt64(), 0xE220A8397B1DCDAFull); // SplitMix64's published first outputs
  EXPECT_EQ(reference.NextUInt64(), 0x6E789E6AA1B965F4ull);
  EXPECT_EQ(reference.NextUInt64(), 0x06C45D188009454Full);

  SeededRandom ints(12345);
  std::vector<int> drawn;
  for (int i = 0; i < 8; ++i) {
    drawn.push_back(ints.Next(0, 100));
  }
  EXPECT_EQ(drawn, (std::vector<int>{13, 20, 11, 17, 50, 33, 12, 43}));

  SeededRandom negativeSeed(-7); // a bot's 32-bit seed may be negative
  EXPECT_EQ(negativeSeed.Next(-1000, 1000), -156);
  EXPECT_EQ(negativeSeed.Next(-1000, 1000), -43);

  SeededRandom units(12345);
  EXPECT_DOUBLE_EQ(units.NextDouble(), 0.13307966866142729);
  EXPECT_FLOAT_EQ(units.NextFloat(), 0.20481658f);
}

TEST(SeededRandom, IntegerRangesStayInsideTheirBoundsAndReachEveryValue) {
  SeededRandom random(99);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int value = random.Next(-3, 4);
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 4);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 7u);

  // The widest range must not overflow.
  for (int i = 0; i < 1000; ++i) {
    const int value = random.Next(INT_MIN, INT_MAX);
    ASSERT_LT(value, INT_MAX);
  }
  // Empty and reversed ranges answer their lower end without drawing nonsense.
  EXPECT_EQ(random.Next(5, 5), 5);
  EXPECT_EQ(random.Next(5, 1), 5);
  EXPECT_EQ(random.Next(0), 0);
}

TEST(SeededRandom, UnitDrawsStayBelowOne) {
  SeededRandom random(3);
  for (int i = 0; i < 10000; ++i) {
    const double d = random.NextDouble();
    const float f = random.NextFloat();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
  }
}

TEST(SeededRandom, ShuffleIsARepeatablePermutation) {
  std::vector<int> items(10);
  std::iota(items.begin(), items.end(), 0);
  SeededRandom random(7);
  random.Shuffle(std::span<int>(items));
  EXPECT_EQ(items, (std::vector<int>{9, 5, 8, 6, 1, 2, 4, 7, 0, 3}));

  std::vector<int> empty;
  random.Shuffle(std::span<int>(empty));
  EXPECT_TRUE(empty.empty());
}

TEST(SeededRandom, ClockSeededGeneratorsMadeTogetherDiffer) {
  SeededRandom a = SeededRandom::FromClock();
  SeededRandom b = SeededRandom::FromClock();
  EXPECT_NE(a.NextUInt64(), b.NextUInt64());
}
