/*
 * Checks the Clock in both modes: set by a test, where it moves only through Advance, and
 * following the system clock. Local time is UTC plus an offset that tests can set as well.
 */
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

using engine::Clock;
using namespace std::chrono;

TEST(Clock, TestsSetNowAndTheLocalOffset) {
  const auto moment = sys_days(2021y / March / 4) + 5h + 6min + 7s;
  Clock::SetUtcNow(moment);
  EXPECT_EQ(Clock::UtcNow(), moment);
  EXPECT_EQ(Clock::UtcNow(), moment); // stands still

  Clock::Advance(90s);
  EXPECT_EQ(Clock::UtcNow(), moment + 90s);

  Clock::SetLocalOffset(hours(3));
  EXPECT_EQ(Clock::Now().time_since_epoch(), (moment + 90s + 3h).time_since_epoch());
  // A negative offset that is not a whole number of hours: 330 minutes is 5 h 30 min behind UTC.
  Clock::SetLocalOffset(-minutes(330));
  EXPECT_EQ(Clock::Now().time_since_epoch(), (moment + 90s - 330min).time_since_epoch());
}

TEST(Clock, FollowsTheSystemClockUnlessSet) {
  // Sets a time far in the past first, so the check against before fails if UseSystemClock does
  // not take effect.
  Clock::SetUtcNow(sys_days(2000y / January / 1));
  Clock::UseSystemClock();
  const auto before = system_clock::now();
  const auto now = Clock::UtcNow();
  EXPECT_GE(now, before);
  EXPECT_LE(now, system_clock::now());
  // Local now differs from UTC now by the device's offset only.
  const auto local = Clock::Now().time_since_epoch() - Clock::LocalOffset(Clock::UtcNow());
  // The clock is read several times, so up to a second of difference is allowed.
  EXPECT_LE(abs(duration_cast<seconds>(local - system_clock::now().time_since_epoch())), 1s);
}
