/*
 * Pins down how a UTC moment becomes an int count of seconds since 1970, including fractions,
 * moments before the epoch and values too large for an int.
 */
#include "foundation/timer/DateTimeExtensions.h"

#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

using namespace std::chrono_literals;
using Marivel::DateTimeExtensions;

namespace {

TEST(DateTimeExtensions, CountsWholeSecondsFromTheUnixEpochToItsArgument) {
  // Whatever "now" is: the answer depends on the argument alone.
  engine::Clock::SetUtcNow(std::chrono::sys_days{std::chrono::year{2030} / 1 / 1});
  const std::chrono::system_clock::time_point epoch{};
  const auto march = std::chrono::sys_days{std::chrono::year{2021} / 3 / 4} + 5h + 6min + 7s;

  EXPECT_EQ(DateTimeExtensions::ToSecondsFromUnixStartDate(epoch), 0);
  // March 4, 2021 is day 18690 after the epoch: 18690 * 86400 + 5 * 3600 + 6 * 60 + 7 =
  // 1614834367.
  EXPECT_EQ(DateTimeExtensions::ToSecondsFromUnixStartDate(march), 1614834367);
  EXPECT_EQ(DateTimeExtensions::ToSecondsFromUnixStartDate(march + 999ms), 1614834367);
  // Fractions are cut toward zero, so -1.5 s gives -1. Rounding down would give -2.
  EXPECT_EQ(DateTimeExtensions::ToSecondsFromUnixStartDate(epoch - 1500ms), -1);
  // The year 2100 is about 4.1 billion seconds away, beyond the int limit of 2147483647, so the
  // result stops at that limit and does not wrap.
  EXPECT_EQ(DateTimeExtensions::ToSecondsFromUnixStartDate(std::chrono::sys_days{std::chrono::year{2100} / 1 / 1}),
            std::numeric_limits<int>::max());
}

} // namespace
