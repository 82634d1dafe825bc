/*
 * Converts a daily recharge rate into the time one unit takes, and formats the row as text.
 */
#include "progression/currencies/CurrencyRechargeRate.h"

#include "engine/core/Debug.h"

namespace Marivel {

std::uint32_t CurrencyRechargeRate::SecondsForUnitRestoration() const {
  if (Rate == 0) {
    engine::Debug::LogError("[CurrencyRechargeRate] " + Common::EnumName(Type) + " has the rate 0; nothing restores");
    return 0;
  }
  // Integer division drops the remainder: a rate of 7 gives 12342 seconds.
  return 86400u / Rate;
}

std::string CurrencyRechargeRate::ToString() const {
  return "Type: " + Common::EnumName(Type) + ", Rate: " + std::to_string(Rate);
}

} // namespace Marivel
