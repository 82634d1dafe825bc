/*
 * Covers a dance type joined with three attribute families: bubble, waterfall and reflect. One
 * shared sample feeds the lookup and total tests, and a second set with another dance type shows
 * which side's type survives arithmetic. The last test reads the JSON form.
 */
#include "progression/attributes/DanceAttributes.h"

#include "engine/core/Debug.h"
#include "foundation/serialization/JsonSerializer.h"

#include "tests/progression/LogMatch.h"

#include <gtest/gtest.h>

namespace {

using Marivel::DanceType;
using Marivel::QTEType;
using Marivel::Social::Attributes;
using Marivel::Social::DanceAttributes;

// The families hold different numbers, so a lookup that mixed them up would show.
const DanceAttributes kSample(DanceType::HipHop, Attributes(1, 2, 3, 4, 5), Attributes(10, 0, 0, 0, 0),
                              Attributes(0, 0, 0, 0, 7));

TEST(DanceAttributesTest, FamiliesAndBeat) {
  engine::LogCapture log;
  EXPECT_EQ(kSample.GetAttributes(QTEType::Bubble), Attributes(1, 2, 3, 4, 5));
  EXPECT_EQ(kSample.GetAttributes(QTEType::Waterfall), Attributes(10, 0, 0, 0, 0));
  EXPECT_EQ(kSample.GetAttributes(QTEType::Reflect), Attributes(0, 0, 0, 0, 7));
  // Beat has no family of its own: the caller gets zeros and an error is logged, which the capture
  // opened above picks up.
  EXPECT_EQ(kSample.GetAttributes(QTEType::Beat), Attributes());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No attributes for Beat qte type!"));
}

TEST(DanceAttributesTest, TotalsSumTheFamiliesWithPower) {
  // Skill is 1 + 10 + 0 = 11 and power 5 + 0 + 7 = 12. The plain total then leaves power out: 11 +
  // 2 + 3 + 4 = 20.
  EXPECT_EQ(kSample.TotalAttributes(), Attributes(11, 2, 3, 4, 12));
  EXPECT_EQ(kSample.TotalAttributes().TotalAttributes(), 20);
}

TEST(DanceAttributesTest, ArithmeticKeepsTheLeftDanceType) {
  const DanceAttributes other(DanceType::Latino, Attributes(1, 1, 1, 1, 1), Attributes(), Attributes());
  const DanceAttributes sum = kSample + other;
  EXPECT_EQ(sum.DanceType(), DanceType::HipHop);
  EXPECT_EQ(sum.BubbleAttributes(), Attributes(2, 3, 4, 5, 6));
  // 1 x 2.5 = 2.5 is a tie and rounds to the even 2.
  EXPECT_EQ((other * 2.5f).BubbleAttributes(), Attributes(2, 2, 2, 2, 2));
  EXPECT_EQ((other * 2.5f).DanceType(), DanceType::Latino);
}

TEST(DanceAttributesTest, ReadsItsJsonFormWithAbsentKeysAsZero) {
  const auto read = Common::Serialization::JsonSerializer::Deserialize<DanceAttributes>(
      R"({"danceType":"Latino","bubbleAttributes":{"skill":4,"speed":2},"reflectAttributes":{"power":1}})");
  EXPECT_EQ(read,
            DanceAttributes(DanceType::Latino, Attributes(4, 0, 0, 2, 0), Attributes(), Attributes(0, 0, 0, 0, 1)));
  EXPECT_EQ(Common::Serialization::JsonSerializer::Deserialize<DanceAttributes>("{}"), DanceAttributes());
}

} // namespace
