#pragma once

#include "progression/wallet/CurrencyModel.h"
#include "progression/wallet/EnergyType.h"

namespace Marivel {

// An energy: a balance that the backend refills up to Cap over time.
class EnergyModel : public CurrencyModel {
public:
  EnergyModel(EnergyType type, int value) : CurrencyModel(ToResourceType(type), value), Type(type) {}

  EnergyType Type = EnergyType::PurpleEnergy;
  // The refill maximum; 0 until the first refresh.
  int Cap = 0;

  // PE and BE; any other code is logged and answers PurpleEnergy.
  static EnergyType ToEnergyType(Marivel::ResourceType type);
  // PE, BE, else None.
  static Marivel::ResourceType ToResourceType(EnergyType type);
};

} // namespace Marivel
