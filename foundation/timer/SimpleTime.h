#pragma once

#include "foundation/serialization/JsonField.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <string>
#include <tuple>

namespace Marivel {

// A time of day as hours, minutes and seconds.
struct SimpleTime {
  std::uint16_t Hour = 0;
  std::uint16_t Minute = 0;
  std::uint16_t Second = 0;

  // The same moment as a span since midnight.
  std::chrono::seconds TimeOfDay() const;
  // "Hour: {0}, Minute: {1}, Second: {2}"
  std::string ToString() const;

  bool operator==(const SimpleTime&) const = default;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("Hour", &SimpleTime::Hour), Field("Minute", &SimpleTime::Minute),
                           Field("Second", &SimpleTime::Second));
  }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SimpleTime, Hour, Minute, Second)

} // namespace Marivel
