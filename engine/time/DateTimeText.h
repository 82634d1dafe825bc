#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The one place where UTC times become text and text becomes UTC times.
class DateTimeText {
public:
  using TimePoint = std::chrono::system_clock::time_point;

  // "yyyy-MM-ddTHH:mm:ss.FFFZ": up to three fraction digits (truncated, not rounded), trailing
  // zeros dropped, and the dot dropped too when all three are zero:
  // "2021-03-04T05:06:07.12Z", "2021-03-04T05:06:07Z".
  static std::string FormatMilliseconds(TimePoint utc);

  // Round-trip ISO-8601 UTC with seven fraction digits: "2021-03-04T05:06:07.1234567Z".
  static std::string FormatIso(TimePoint utc);

  // Reads "yyyy-MM-ddTHH:mm:ss" with an optional fraction of any length (digits past the clock's
  // resolution are cut off) and a "Z", a "+hh:mm"/"-hh:mm" offset or no designator (read as UTC).
  // Answers nothing for any other text or an impossible date or time; the caller logs with its
  // context.
  static std::optional<TimePoint> ParseIso(std::string_view text);
};

} // namespace engine
