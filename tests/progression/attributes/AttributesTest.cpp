/*
 * Pins down the arithmetic of the five-number attribute set. Scaling goes through one rounding and
 * clamping rule, tried first on single ints and then on whole sets, while addition skips the
 * clamp. The remaining tests cover the total, the choice of attribute by event kind and the text
 * form.
 */
#include "progression/attributes/Attributes.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Marivel::EventTypes;
using Marivel::Social::Attributes;
using Marivel::Social::ScaleAttribute;

struct ScaleCase {
  int value;
  float multiplier;
  int expected;
};

class AttributesScaleTest : public testing::TestWithParam<ScaleCase> {};

// Products round half to even and never go below 0 or past INT_MAX.
TEST_P(AttributesScaleTest, RoundsHalfToEvenAndClamps) {
  const ScaleCase c = GetParam();
  EXPECT_EQ(ScaleAttribute(c.value, c.multiplier), c.expected) << c.value << " x " << c.multiplier;
}

// Ties go to the even neighbour: 5 x 0.5 = 2.5 gives 2, but 7 x 0.5 = 3.5 gives 4. A negative
// product gives 0 whichever factor is negative, and NaN also ends as 0.
INSTANTIATE_TEST_SUITE_P(Cases, AttributesScaleTest,
                         testing::Values(ScaleCase{5, 0.5f, 2}, ScaleCase{7, 0.5f, 4}, ScaleCase{3, 0.5f, 2},
                                         ScaleCase{1, 2.5f, 2}, ScaleCase{3, 1.5f, 4}, ScaleCase{10, 0.33f, 3},
                                         ScaleCase{3, 3.0f, 9}, ScaleCase{4, -1.0f, 0}, ScaleCase{-4, 2.0f, 0},
                                         ScaleCase{std::numeric_limits<int>::max(), 4.0f,
                                                   std::numeric_limits<int>::max()},
                                         ScaleCase{5, std::numeric_limits<float>::quiet_NaN(), 0}));

TEST(AttributesTest, ProductScalesEveryFieldOnItsOwn) {
  const Attributes a(5, 7, 1, 3, 9);
  // Fields round separately: 2.5, 3.5, 0.5, 1.5 and 4.5 become 2, 4, 0, 2 and 4.
  EXPECT_EQ(a * 0.5f, Attributes(2, 4, 0, 2, 4));
  EXPECT_EQ(a * -2.0f, Attributes());
}

TEST(AttributesTest, SumIsNotClamped) {
  EXPECT_EQ(Attributes(-3, 1, 0, 0, 0) + Attributes(1, 1, 1, 1, 1), Attributes(-2, 2, 1, 1, 1));
}

// 1 + 2 + 3 + 4 = 10; the fifth value, 100, is power.
TEST(AttributesTest, TotalLeavesPowerOut) { EXPECT_EQ(Attributes(1, 2, 3, 4, 100).TotalAttributes(), 10); }

TEST(AttributesTest, EachEventKindReadsItsAttribute) {
  const Attributes a(1, 2, 3, 4, 5);
  EXPECT_EQ(a.GetAttributeLevel(EventTypes::Tap), 1);
  // Constructor order is skill, technique, endurance, speed, power, so Hold reads endurance and
  // Double reads technique. Break and Showtime have no attribute and give 0.
  EXPECT_EQ(a.GetAttributeLevel(EventTypes::Hold), 3);
  EXPECT_EQ(a.GetAttributeLevel(EventTypes::Double), 2);
  EXPECT_EQ(a.GetAttributeLevel(EventTypes::Swipe), 4);
  EXPECT_EQ(a.GetAttributeLevel(EventTypes::Break), 0);
  EXPECT_EQ(a.GetAttributeLevel(EventTypes::Showtime), 0);
}

TEST(AttributesTest, Text) {
  EXPECT_EQ(Attributes(1, 2, 3, 4, 5).ToString(), "Skill: 1; Technique: 2; Endurance: 3; Speed: 4; Power: 5;");
}

} // namespace
