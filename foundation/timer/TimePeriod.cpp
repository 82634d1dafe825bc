/*
 * Reduces a moment to its time of day and tests that against the period.
 */
#include "foundation/timer/TimePeriod.h"

namespace Marivel {

bool TimePeriod::Contains(TimePoint dateTime) const {
  // Rounding down, not toward zero, keeps the time of day non-negative before 1970.
  return ContainsTimeOfDay(dateTime - std::chrono::floor<std::chrono::days>(dateTime));
}

bool TimePeriod::Contains(LocalTimePoint dateTime) const {
  return ContainsTimeOfDay(dateTime - std::chrono::floor<std::chrono::days>(dateTime));
}

bool TimePeriod::ContainsTimeOfDay(std::chrono::system_clock::duration t) const {
  const auto s = Start.TimeOfDay();
  const auto e = End.TimeOfDay();
  if (s < e) {
    return s <= t && t <= e;
  }
  // For 22:00 to 06:00, 05:00 passes the first test and 23:00 the second.
  return t < e || t > s;
}

std::string TimePeriod::ToString() const { return "Start: " + Start.ToString() + ", End: " + End.ToString(); }

} // namespace Marivel
