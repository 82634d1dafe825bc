#pragma once

#include <chrono>

namespace Marivel {

class DateTimeExtensions {
public:
  // Whole seconds from 1970-01-01 00:00:00 UTC to the UTC moment `dateTime`, cut toward zero.
  // Moments outside the 32-bit range (before 1901 or after January 2038) answer its nearest end.
  static int ToSecondsFromUnixStartDate(std::chrono::system_clock::time_point dateTime);
};

} // namespace Marivel
