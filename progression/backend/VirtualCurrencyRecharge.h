#pragma once

#include <chrono>

namespace Marivel {

// The backend's refill state of an energy: its maximum and when the next unit comes.
struct VirtualCurrencyRecharge {
  int RechargeMax = 0;
  std::chrono::system_clock::time_point RechargeTime{};
};

} // namespace Marivel
