/*
 * Maps energy kinds to wallet resource codes and back, pairing PurpleEnergy with PE and BlueEnergy
 * with BE.
 */
#include "progression/wallet/EnergyModel.h"

#include "engine/core/Debug.h"

namespace Marivel {

EnergyType EnergyModel::ToEnergyType(Marivel::ResourceType type) {
  switch (type) {
  case Marivel::ResourceType::PE: return EnergyType::PurpleEnergy;
  case Marivel::ResourceType::BE: return EnergyType::BlueEnergy;
  default:
    engine::Debug::LogError("Could not convert " + std::string(Common::EnumName(type)) + " into energy");
    return EnergyType::PurpleEnergy;
  }
}

Marivel::ResourceType EnergyModel::ToResourceType(EnergyType type) {
  switch (type) {
  case EnergyType::PurpleEnergy: return Marivel::ResourceType::PE;
  case EnergyType::BlueEnergy: return Marivel::ResourceType::BE;
  }
  // Reached only when the value is no enumerator, for example an integer 1 cast to EnergyType.
  return Marivel::ResourceType::None;
}

} // namespace Marivel
