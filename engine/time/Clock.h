#pragma once

#include <chrono>
#include <optional>

namespace engine {

// The wall clock of the game: UTC now and the device's local now, both on
// std::chrono::system_clock. Tests pin "now" and the local offset; the reset puts the real clock
// back. Main thread only.
class Clock {
public:
  using TimePoint = std::chrono::system_clock::time_point;
  using LocalTimePoint = std::chrono::local_time<std::chrono::system_clock::duration>;

  static TimePoint UtcNow();
  // The local wall-clock time now: UTC now moved by the device's UTC offset at that moment.
  static LocalTimePoint Now();
  // The device's UTC offset at the given moment (east of Greenwich is positive).
  static std::chrono::seconds LocalOffset(TimePoint at);

  // Test hooks. A set time stands still until advanced or set again.
  static void SetUtcNow(TimePoint now);
  static void Advance(std::chrono::system_clock::duration by);
  static void SetLocalOffset(std::chrono::seconds offset);
  // Back to the system clock and the device's time zone.
  static void UseSystemClock();
};

} // namespace engine
