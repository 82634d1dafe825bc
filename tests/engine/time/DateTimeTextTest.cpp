/*
 * Checks DateTimeText in both directions: time points to text with milliseconds or seven fraction
 * digits, and ISO text back to time points. Parsing gives an empty optional for text it refuses.
 */
#include "engine/time/DateTimeText.h"

#include <gtest/gtest.h>

using engine::DateTimeText;
using namespace std::chrono;

namespace {

// Shared base moment, 2021-03-04 05:06:07 UTC, plus a fraction. The cast cuts the fraction to the
// ticks of the system clock, which may be coarser than nanoseconds.
system_clock::time_point At(nanoseconds fraction) {
  return sys_days(2021y / March / 4) + 5h + 6min + 7s + duration_cast<system_clock::duration>(fraction);
}

} // namespace

TEST(DateTimeText, MillisecondTextDropsTrailingZerosAndTheBareDot) {
  struct Case {
    nanoseconds fraction;
    const char* text;
  };
  // 120ms would be .120 and loses its last zero; 900us is less than one millisecond, so no digits
  // remain and the dot goes too.
  const Case cases[] = {
      {0ns, "2021-03-04T05:06:07Z"},
      {120ms, "2021-03-04T05:06:07.12Z"},
      {100ms, "2021-03-04T05:06:07.1Z"},
      {1ms, "2021-03-04T05:06:07.001Z"},
      {123ms, "2021-03-04T05:06:07.123Z"},
      {999999999ns, "2021-03-04T05:06:07.999Z"}, // truncated, never rounded up to the next second
      {900us, "2021-03-04T05:06:07Z"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateTimeText::FormatMilliseconds(At(c.fraction)), c.text) << c.fraction.count();
  }
  EXPECT_EQ(DateTimeText::FormatMilliseconds(sys_days(1999y / December / 31) + 23h + 59min + 59s),
            "1999-12-31T23:59:59Z");
}

TEST(DateTimeText, IsoTextHasSevenFractionDigitsAndReadsBack) {
  // Seven digits mean steps of 100 ns, and this fraction is a multiple of that, so reading the
  // text back gives exactly the same moment.
  const auto moment = At(123456700ns);
  EXPECT_EQ(DateTimeText::FormatIso(moment), "2021-03-04T05:06:07.1234567Z");
  EXPECT_EQ(DateTimeText::FormatIso(At(0ns)), "2021-03-04T05:06:07.0000000Z");
  EXPECT_EQ(DateTimeText::ParseIso(DateTimeText::FormatIso(moment)), moment);
  // Half a second before 1970 is a negative time. The seconds must be rounded down, since cutting
  // toward zero would give 1970-01-01T00:00:00.
  EXPECT_EQ(DateTimeText::FormatIso(sys_days(1969y / December / 31) + 23h + 59min + 59s + 500ms),
            "1969-12-31T23:59:59.5000000Z");
}

TEST(DateTimeText, ParsesTheBackendsVariantsAndRefusesTheRest) {
  struct Good {
    const char* text;
    system_clock::time_point expected;
  };
  // Offsets are taken off to reach UTC: 23:36:07.5 at -05:30 is 05:06:07.5 on the next day. Text
  // without a zone is read as UTC, and digits after the ninth are dropped.
  const Good good[] = {
      {"2021-03-04T05:06:07Z", At(0ns)},
      {"2021-03-04T05:06:07.123Z", At(123ms)},
      {"2021-03-04T05:06:07.1234567Z", At(123456700ns)},
      {"2021-03-04T05:06:07.123456789123Z", At(123456789ns)},
      {"2021-03-04T05:06:07", At(0ns)},
      {"2021-03-04T08:06:07+03:00", At(0ns)},
      {"2021-03-03T23:36:07.5-05:30", At(500ms)},
      {"2024-02-29T00:00:00Z", sys_days(2024y / February / 29)},
  };
  for (const Good& g : good) {
    EXPECT_EQ(DateTimeText::ParseIso(g.text), g.expected) << g.text;
  }

  // Fields need their full width and a real calendar value: 2021 has no 29 February, and hour 24
  // is refused. A 64-bit count of nanoseconds from 1970 reaches only from about 1677 to 2262,
  // which rules out the last two.
  const char* bad[] = {"", "2021-03-04", "2021-3-04T05:06:07Z", "2021-03-04 05:06:07Z", "2021-13-04T05:06:07Z",
                       "2021-02-29T05:06:07Z", "2021-03-04T24:00:00Z", "2021-03-04T05:60:07Z", "2021-03-04T05:06:07.Z",
                       "2021-03-04T05:06:07Zjunk", "2021-03-04T05:06:07+0300", "2021-03-04T05:06:07+25:00",
                       "x021-03-04T05:06:07Z",
                       // Beyond what the clock can hold (a backend answer the fuzzer found).
                       "4052-12-27T10:00:00Z", "0001-01-01T00:00:00Z"};
  for (const char* text : bad) {
    EXPECT_FALSE(DateTimeText::ParseIso(text).has_value()) << text;
  }
}
