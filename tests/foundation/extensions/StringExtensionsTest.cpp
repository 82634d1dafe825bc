/*
 * Pins how the string helpers compare text, parse versions, numbers and bools, and print time
 * spans. Bad input is reported in different ways: a version text gives an empty optional and a
 * warning, an integer list throws, and a bool text gives false and an error. The time helpers take
 * their unit words from a lookup passed in the call or from one plugged in for the whole class.
 */
#include "foundation/extensions/StringExtensions.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using Marivel::StringExtensions;
using namespace std::chrono_literals;

TEST(StringExtensions, ComparesOrdinallyIgnoringAsciiCase) {
  EXPECT_TRUE(StringExtensions::EqualsIgnoreCase("Item_Hat01", "ITEM_hat01"));
  EXPECT_FALSE(StringExtensions::EqualsIgnoreCase("hat", "hats"));
  EXPECT_FALSE(StringExtensions::EqualsIgnoreCase("hat", "hot"));
  // The bytes are the UTF-8 forms of a lower-case and an upper-case accented e, which stay
  // different.
  EXPECT_FALSE(StringExtensions::EqualsIgnoreCase("\xC3\xA9", "\xC3\x89")); // only ASCII folds
  EXPECT_EQ(StringExtensions::CompareIgnoreCase("abc", "ABC"), 0);
  EXPECT_LT(StringExtensions::CompareIgnoreCase("abc", "ABD"), 0);
  EXPECT_GT(StringExtensions::CompareIgnoreCase("abcd", "ABC"), 0);
  // As if upper-cased: '_' (0x5F) sorts after 'Z' (0x5A), whatever the letter case.
  EXPECT_LT(StringExtensions::CompareIgnoreCase("az", "a_"), 0);
}

TEST(StringExtensions, VersionTextsParseOrAnswerNothing) {
  using Parts = std::vector<int>;
  struct Case {
    const char* text;
    std::optional<Parts> expected;
  };
  const Case cases[] = {
      {"1.10.2", Parts{1, 10, 2}}, {"2", Parts{2}},        {" 1 . 2 ", Parts{1, 2}},
      {"1.2b", std::nullopt},      {"1..2", std::nullopt}, {"1.2.", std::nullopt},
      {"", std::nullopt},          {"v1.2", std::nullopt}, {"1.99999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    // A new capture for each case starts its count at zero, so one case's warning can't be counted
    // for the next.
    engine::LogCapture capture;
    EXPECT_EQ(StringExtensions::ParseVersionString(c.text), c.expected) << c.text;
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), c.expected ? 0 : 1) << c.text;
  }
}

TEST(StringExtensions, TimeTextShowsTheTwoLargestComponents) {
  auto units = [](std::string_view key) -> std::string {
    if (key == "TIMESTRING_HOURS") return "h";
    if (key == "TIMESTRING_MINUTES") return "m";
    // Any other key would show up as "?" in the text and fail the comparison.
    if (key == "TIMESTRING_SECONDS") return "s";
    return "?";
  };
  struct Case {
    std::chrono::nanoseconds span;
    const char* text;
  };
  // Smaller parts are cut off, not rounded: 59s + 999ms stays "59s". Zero parts below the largest
  // one are kept, so 3min gives "3m 0s".
  const Case cases[] = {
      {1h + 5min + 30s, "1h 5m"},
      {3min, "3m 0s"},
      {42s, "42s"},
      {0s, "0s"},
      {59s + 999ms, "59s"},
      {std::chrono::hours(24 + 2) + 7min, "2h 7m"}, // whole days are not shown
      {std::chrono::hours(24) + 9s, "9s"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringExtensions::ToTimeString(c.span, units), c.text);
  }
}

TEST(StringExtensions, TimeTextUsesThePluggedInLookup) {
  // This call has to come before SetTextLookup, since it expects the key itself in place of a unit
  // word.
  EXPECT_EQ(StringExtensions::ToTimeString(42s), "42TIMESTRING_SECONDS"); // no table: the keys
  StringExtensions::SetTextLookup([](std::string_view key) { return key == "TIMESTRING_MINUTES" ? " min" : " sec"; });
  EXPECT_EQ(StringExtensions::ToTimeString(61s), "1 min 1 sec");
  // 61s splits into 1 minute and 1 second, and both {0} marks are replaced with the same text.
  EXPECT_EQ(StringExtensions::ToFormatTimeString(61s, "Next in {0}! ({0})"), "Next in 1 min 1 sec! (1 min 1 sec)");
  EXPECT_EQ(StringExtensions::ToFormatTimeString(61s, "no placeholder"), "no placeholder");
}

TEST(StringExtensions, IntArraysDropEmptyPiecesAndThrowOnBadOnes) {
  EXPECT_EQ(StringExtensions::ToIntArray("1,,2", ','), (std::vector<int>{1, 2}));
  EXPECT_EQ(StringExtensions::ToIntArray(",-3, 4,", ','), (std::vector<int>{-3, 4}));
  EXPECT_TRUE(StringExtensions::ToIntArray("", ',').empty());
  EXPECT_THROW(StringExtensions::ToIntArray("1,x", ','), std::invalid_argument);
  // A piece holding only a space is not empty, so it is parsed and throws, while the nothing
  // between two commas is dropped.
  EXPECT_THROW(StringExtensions::ToIntArray("1, ,2", ','), std::invalid_argument);
  // One past the largest int: the digits are valid, so the error is out_of_range and not
  // invalid_argument.
  EXPECT_THROW(StringExtensions::ToIntArray("2147483648", ','), std::out_of_range);
  EXPECT_EQ(StringExtensions::ToIntArray("-2147483648", ','), (std::vector<int>{-2147483648}));
}

TEST(StringExtensions, BoolTextsAcceptOnlyTrueAndFalse) {
  engine::LogCapture capture;
  EXPECT_TRUE(StringExtensions::ToBool("TRUE"));
  EXPECT_TRUE(StringExtensions::ToBool("true"));
  EXPECT_FALSE(StringExtensions::ToBool("False"));
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
  EXPECT_FALSE(StringExtensions::ToBool("yes"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "String yes can not be converted to a bool value!"));
  // Spaces are not trimmed, so this is the second error after "yes" and the count below is 2.
  EXPECT_FALSE(StringExtensions::ToBool(" true"));
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2);
}

TEST(StringExtensions, PadZeroPadsSingleDigits) {
  EXPECT_EQ(StringExtensions::PadZero(0), "00");
  EXPECT_EQ(StringExtensions::PadZero(9), "09");
  EXPECT_EQ(StringExtensions::PadZero(10), "10");
  EXPECT_EQ(StringExtensions::PadZero(12), "12");
}
