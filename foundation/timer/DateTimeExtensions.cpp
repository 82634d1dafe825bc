/*
 * Converts a time point to Unix seconds that fit an int.
 */
#include "foundation/timer/DateTimeExtensions.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Marivel {

int DateTimeExtensions::ToSecondsFromUnixStartDate(std::chrono::system_clock::time_point dateTime) {
  const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
  // Clamped while still 64-bit, since narrowing first could wrap: 2147483648 becomes 2147483647.
  return static_cast<int>(
      std::clamp<std::int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace Marivel
