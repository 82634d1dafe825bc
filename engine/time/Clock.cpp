/*
 * Answers the current UTC and local time from the system, unless a fixed instant or a fixed offset
 * has been set. Now builds on UtcNow and LocalOffset, so either override reaches it, and the
 * registered reset drops both.
 */
#include "engine/time/Clock.h"

#include "engine/core/StaticResets.h"

#include <ctime>

namespace engine {
namespace {

struct ClockState {
  // Empty means the system clock is read on each call; once set, time stands still until it is set
  // or advanced again.
  std::optional<Clock::TimePoint> fixedNow;
  std::optional<std::chrono::seconds> fixedOffset;
};

ClockState& State() {
  static ClockState state;
  return state;
}

const bool registered = StaticResets::Register("Clock", [] { Clock::UseSystemClock(); });

} // namespace

Clock::TimePoint Clock::UtcNow() {
  const ClockState& state = State();
  return state.fixedNow ? *state.fixedNow : std::chrono::system_clock::now();
}

Clock::LocalTimePoint Clock::Now() {
  const TimePoint utc = UtcNow();
  // Local time is UTC plus the offset: 12:00 with an offset of 7200 seconds reads 14:00.
  return LocalTimePoint(utc.time_since_epoch() + LocalOffset(utc));
}

std::chrono::seconds Clock::LocalOffset(TimePoint at) {
  const ClockState& state = State();
  if (state.fixedOffset) {
    return *state.fixedOffset;
  }
  // The offset is looked up for the given instant, not the present one, so it follows daylight
  // saving changes.
  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) {
    return std::chrono::seconds(0);
  }
  return std::chrono::seconds(local.tm_gmtoff);
}

void Clock::SetUtcNow(TimePoint now) { State().fixedNow = now; }

void Clock::Advance(std::chrono::system_clock::duration by) {
  ClockState& state = State();
  // Without a fixed instant, the first call freezes the clock at the system time plus the step;
  // later calls add to that.
  state.fixedNow = (state.fixedNow ? *state.fixedNow : std::chrono::system_clock::now()) + by;
}

void Clock::SetLocalOffset(std::chrono::seconds offset) { State().fixedOffset = offset; }

void Clock::UseSystemClock() { State() = ClockState{}; }

} // namespace engine
