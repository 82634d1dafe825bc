#pragma once

#include <string>

namespace Marivel::GUI {

// What the currency widgets read of a wallet balance. The player's CurrencyModel implements it.
class ICurrencyModel {
public:
  virtual ~ICurrencyModel() = default;
  virtual int Value() const = 0;
  // The member name of the balance's ResourceType ("SC", "HC", "PE", "BE"): also its icon's id.
  virtual std::string ResourceTypeName() const = 0;
};

// An energy balance: a currency with a refill maximum. The player's EnergyModel implements it.
class IEnergyModel : public ICurrencyModel {
public:
  virtual int Cap() const = 0;
};

} // namespace Marivel::GUI
