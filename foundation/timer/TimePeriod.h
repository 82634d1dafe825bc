#pragma once

#include "foundation/timer/SimpleTime.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <tuple>

namespace Marivel {

// A daily period between two times of day; when End is not after Start it wraps past midnight.
struct TimePeriod {
  using TimePoint = std::chrono::system_clock::time_point;
  using LocalTimePoint = std::chrono::local_time<std::chrono::system_clock::duration>;

  SimpleTime Start;
  SimpleTime End;

  // Whether the time of day of `dateTime` lies in the period: both ends included when
  // Start < End, both excluded when the period wraps (or Start == End). The time of day is taken
  // on the time line the value is on (UTC or local); callers pick.
  bool Contains(TimePoint dateTime) const;
  bool Contains(LocalTimePoint dateTime) const;
  // "Start: {0}, End: {1}"
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("Start", &TimePeriod::Start), Field("End", &TimePeriod::End));
  }

private:
  bool ContainsTimeOfDay(std::chrono::system_clock::duration timeOfDay) const;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TimePeriod, Start, End)

} // namespace Marivel
