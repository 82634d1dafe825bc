#pragma once

#include "foundation/serialization/JsonField.h"
#include "progression/common/ResourceType.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace Marivel {

// A row of the title file "CurrencyRechargeRates": how many units of a resource come back a day.
struct CurrencyRechargeRate {
  ResourceType Type = ResourceType::None;
  std::uint32_t Rate = 0;

  // 86400 / Rate in whole seconds: how long one unit takes. A rate of 0 (bad data: nothing
  // comes back) is logged and answers 0, which callers read as "nothing to schedule".
  std::uint32_t SecondsForUnitRestoration() const;

  // "Type: {0}, Rate: {1}"
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("Type", &CurrencyRechargeRate::Type), Field("Rate", &CurrencyRechargeRate::Rate));
  }
};

} // namespace Marivel
