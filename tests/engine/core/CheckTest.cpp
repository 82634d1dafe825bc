/*
 * Exercises the check macros both ways: a passing check stays silent, a failing one logs and
 * returns the fallback, and a failed assertion ends the process.
 */
#include "engine/core/Check.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Must name the line of the check inside Halve, two below this one, because the expected log text
// contains it.
constexpr int kHalveCheckLine = __LINE__ + 2;
int Halve(int value) {
  CHECK_OR_RETURN_MSG(value % 2 == 0, -1, "odd value " + std::to_string(value));
  return value / 2;
}
} // namespace

TEST(Check, AFailedCheckLogsWhereAndReturnsTheFallback) {
  engine::LogCapture capture;
  EXPECT_EQ(Halve(8), 4);
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(Halve(7), -1);
  EXPECT_TRUE(
      capture.Contains(engine::LogLevel::Error, "Check failed: value % 2 == 0 (tests/engine/core/CheckTest.cpp:" +
                                                    std::to_string(kHalveCheckLine) + ", Halve): odd value 7"));
}

TEST(CheckDeathTest, AFailedAssertionAbortsInTests) {
  // The expected text is a regular expression, hence the escaped plus.
  EXPECT_DEATH(MARIVEL_ASSERT(1 + 1 == 3), "Assertion failed: 1 \\+ 1 == 3");
}
