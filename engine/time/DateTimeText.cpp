/*
 * Turns UTC time points into ISO-style text and back. Both formatters split the time into a date
 * and a time of day, print the shared date-and-clock part and differ only in the fraction. Parsing
 * walks the text once from left to right with a small cursor, and the first mismatch ends it with
 * an empty result. Ranges are checked before the pieces are joined into a time point, and the UTC
 * offset is taken off last.
 */
#include "engine/time/DateTimeText.h"

#include <cstdio>

namespace engine {
namespace {

using std::chrono::system_clock;

struct Parts {
  std::chrono::year_month_day date;
  std::chrono::hh_mm_ss<system_clock::duration> time;
};

// Floor, not truncation, picks the day, so the time of day stays non-negative before 1970 too: one
// second before the epoch splits into 1969-12-31 and 23:59:59.
Parts Split(DateTimeText::TimePoint utc) {
  const auto day = std::chrono::floor<std::chrono::days>(utc);
  return Parts{std::chrono::year_month_day(day), std::chrono::hh_mm_ss<system_clock::duration>(utc - day)};
}

std::string DateAndClock(const Parts& parts) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(parts.date.year()),
                static_cast<unsigned>(parts.date.month()), static_cast<unsigned>(parts.date.day()),
                static_cast<int>(parts.time.hours().count()), static_cast<int>(parts.time.minutes().count()),
                static_cast<int>(parts.time.seconds().count()));
  return text;
}

// Fraction of the second in units of 10^-digits, truncated.
long long Fraction(const Parts& parts, int digits) {
  long long scale = 1;
  for (int i = 0; i < digits; ++i) {
    scale *= 10;
  }
  using Ratio = system_clock::duration::period;
  const long long ticks = parts.time.subseconds().count();
  // Multiplying before dividing keeps the digits that integer division would lose: with nanosecond
  // ticks, 123456789 at three digits gives 123.
  return ticks * scale * Ratio::num / Ratio::den;
}

class Reader {
public:
  explicit Reader(std::string_view text) : text(text) {}

  bool Digits(int count, int& value) {
    // The length is checked up front, so the loop can index without a bounds test. A non-digit
    // found later leaves the position and value partly advanced, so a failed read cannot be
    // retried from the same place.
    if (position + static_cast<std::size_t>(count) > text.size()) {
      return false;
    }
    value = 0;
    for (int i = 0; i < count; ++i) {
      const char c = text[position++];
      if (c < '0' || c > '9') {
        return false;
      }
      value = value * 10 + (c - '0');
    }
    return true;
  }
  // Moves on only when the character matches, which lets the parser test for optional parts.
  bool Char(char expected) {
    if (position < text.size() && text[position] == expected) {
      ++position;
      return true;
    }
    return false;
  }
  bool Peek(char& c) const {
    if (position >= text.size()) {
      return false;
    }
    c = text[position];
    return true;
  }
  bool AtEnd() const { return position == text.size(); }

private:
  std::string_view text;
  std::size_t position = 0;
};

} // namespace

std::string DateTimeText::FormatMilliseconds(TimePoint utc) {
  const Parts parts = Split(utc);
  std::string text = DateAndClock(parts);
  long long millis = Fraction(parts, 3);
  if (millis != 0) {
    int digits = 3;
    // Dropping a zero also narrows the padded width, which keeps leading zeros in place: 120
    // prints as .12 and 50 as .05. The loop ends because millis is not zero here.
    while (millis % 10 == 0) {
      millis /= 10;
      --digits;
    }
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%0*lld", digits, millis);
    text += fraction;
  }
  text += 'Z';
  return text;
}

std::string DateTimeText::FormatIso(TimePoint utc) {
  const Parts parts = Split(utc);
  char fraction[16];
  std::snprintf(fraction, sizeof fraction, ".%07lldZ", Fraction(parts, 7));
  return DateAndClock(parts) + fraction;
}

std::optional<DateTimeText::TimePoint> DateTimeText::ParseIso(std::string_view text) {
  Reader reader(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!reader.Digits(4, year) || !reader.Char('-') || !reader.Digits(2, month) || !reader.Char('-') ||
      !reader.Digits(2, day) || !reader.Char('T') || !reader.Digits(2, hour) || !reader.Char(':') ||
      !reader.Digits(2, minute) || !reader.Char(':') || !reader.Digits(2, second)) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // ok() refuses a month 13 or a 30 February; the clock limits also refuse hour 24 and a leap
  // second written as 60.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }

  // Fraction: as many digits as given, kept to the clock's resolution.
  using Ratio = system_clock::duration::period;
  long long subTicks = 0;
  if (reader.Char('.')) {
    long long numerator = 0;
    long long denominator = 1;
    int count = 0;
    char c = 0;
    while (reader.Peek(c) && c >= '0' && c <= '9') {
      int digit = 0;
      reader.Digits(1, digit);
      // With nanosecond ticks nine digits count and later ones are read but ignored, which keeps
      // the products within 64 bits. A fraction of .5 becomes 5 / 10, or 500000000 ticks.
      if (denominator < Ratio::den / Ratio::num) {
        numerator = numerator * 10 + digit;
        denominator *= 10;
      }
      ++count;
    }
    if (count == 0) {
      return std::nullopt;
    }
    subTicks = numerator * Ratio::den / (denominator * Ratio::num);
  }

  // "Z" and no designator both mean UTC.
  std::chrono::seconds offset{0};
  char sign = 0;
  // Any other character is left unread here, so the end check below refuses it.
  if (!reader.Char('Z') && reader.Peek(sign) && (sign == '+' || sign == '-')) {
    reader.Char(sign);
    int offsetHours = 0, offsetMinutes = 0;
    if (!reader.Digits(2, offsetHours) || !reader.Char(':') || !reader.Digits(2, offsetMinutes) || offsetHours > 23 ||
        offsetMinutes > 59) {
      return std::nullopt;
    }
    offset = std::chrono::hours(offsetHours) + std::chrono::minutes(offsetMinutes);
    if (sign == '-') {
      offset = -offset;
    }
  }
  if (!reader.AtEnd()) {
    return std::nullopt;
  }

  // The clock counts nanoseconds in 64 bits: it reaches from about 1678 to 2262. A date outside
  // (a mistyped year) is refused instead of overflowing.
  const std::chrono::sys_seconds whole = std::chrono::sys_days(date) + std::chrono::hours(hour) +
                                         std::chrono::minutes(minute) + std::chrono::seconds(second);
  // The two-day margin leaves room for the fraction and for an offset of up to 23:59, both applied
  // after this check.
  constexpr auto earliest = std::chrono::floor<std::chrono::seconds>(TimePoint::min()) + std::chrono::hours(48);
  constexpr auto latest = std::chrono::floor<std::chrono::seconds>(TimePoint::max()) - std::chrono::hours(48);
  if (whole < earliest || whole > latest) {
    return std::nullopt;
  }
  const TimePoint local = std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
                          std::chrono::seconds(second) + system_clock::duration(subTicks);
  // An offset east of Greenwich is subtracted: 12:00+02:00 is 10:00 UTC.
  return local - offset;
}

} // namespace engine
