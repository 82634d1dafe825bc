/*
 * Checks whether a moment falls in a daily time period, and how periods are written as text and
 * JSON. One parameterized test runs a table of cases through both the UTC and the local overload.
 * The rule for the ends depends on the order of start and end: a period within one day includes
 * both, while one that wraps past midnight, or has equal ends, excludes them.
 */
#include "foundation/timer/TimePeriod.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;
using Marivel::SimpleTime;
using Marivel::TimePeriod;

namespace {

// One row of the case table: the period, the time of day to test, and whether it lies inside.
struct ContainsCase {
  TimePeriod period;
  SimpleTime at;
  bool expected = false;
};

class TimePeriodContains : public testing::TestWithParam<ContainsCase> {};

TEST_P(TimePeriodContains, TakesTheTimeOfDayOfTheGivenMoment) {
  const ContainsCase& c = GetParam();
  // The date is arbitrary, because only the time of day counts.
  const auto day = std::chrono::sys_days{std::chrono::year{2024} / 3 / 9};
  const auto atSecond = day + c.at.TimeOfDay();
  EXPECT_EQ(c.period.Contains(atSecond), c.expected) << c.period.ToString() << " at " << c.at.ToString();
  // The same time of day on the local time line.
  const std::chrono::local_time<std::chrono::system_clock::duration> local{atSecond.time_since_epoch()};
  // The local value is built from the same tick count, with no time zone applied, so both
  // overloads see the same hour and must agree.
  EXPECT_EQ(c.period.Contains(local), c.expected);
}

// The end is earlier than the start, so the period runs over midnight: 23:30 is in because it is
// after 22:00, and 6:59 because it is before 7:00.
const TimePeriod night{{22, 0, 0}, {7, 0, 0}};
const TimePeriod office{{9, 0, 0}, {18, 0, 0}};
const TimePeriod point{{10, 0, 0}, {10, 0, 0}};

INSTANTIATE_TEST_SUITE_P(Periods, TimePeriodContains,
                         testing::Values(
                             // Wrapping past midnight: both ends excluded.
                             ContainsCase{night, {23, 30, 0}, true}, ContainsCase{night, {6, 59, 0}, true},
                             ContainsCase{night, {0, 0, 0}, true}, ContainsCase{night, {22, 0, 0}, false},
                             ContainsCase{night, {7, 0, 0}, false}, ContainsCase{night, {12, 0, 0}, false},
                             // Within one day: both ends included.
                             ContainsCase{office, {9, 0, 0}, true}, ContainsCase{office, {18, 0, 0}, true},
                             ContainsCase{office, {8, 59, 59}, false}, ContainsCase{office, {18, 0, 1}, false},
                             // Start == End is read as the whole day but that instant.
                             ContainsCase{point, {10, 0, 0}, false}, ContainsCase{point, {3, 0, 0}, true}));

TEST(TimePeriod, FractionsOfASecondPastTheEndAreOutside) {
  const auto day = std::chrono::sys_days{std::chrono::year{2024} / 3 / 9};
  // The end of 18:00:00 is included, but half a second later is not. Fractions therefore take part
  // in the comparison and are not cut off first.
  EXPECT_FALSE(office.Contains(day + 18h + 500ms));
  EXPECT_TRUE(office.Contains(day + 17h + 59min + 59s + 999ms));
}

TEST(TimePeriod, TextAndJsonForms) {
  EXPECT_EQ(night.ToString(), "Start: Hour: 22, Minute: 0, Second: 0, End: Hour: 7, Minute: 0, Second: 0");
  const nlohmann::json json = office;
  // The JSON library sorts object keys by name, so "End" comes before "Start".
  EXPECT_EQ(json.dump(), R"({"End":{"Hour":18,"Minute":0,"Second":0},"Start":{"Hour":9,"Minute":0,"Second":0}})");
  // Missing parts are read as zero: the start has no second, and the end has neither minute nor
  // second.
  const auto back = nlohmann::json::parse(R"({"Start":{"Hour":22,"Minute":15},"End":{"Hour":6}})").get<TimePeriod>();
  EXPECT_EQ(back.Start, (SimpleTime{22, 15, 0}));
  EXPECT_EQ(back.End, (SimpleTime{6, 0, 0}));
}

} // namespace
