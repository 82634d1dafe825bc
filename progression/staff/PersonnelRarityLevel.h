/*
 * Pairs a rarity with the highest level it allows, as one entry of the leveling settings'
 * RarityLevels list.
 */
#pragma once

#include "foundation/serialization/JsonField.h"

#include <string>
#include <tuple>

namespace Marivel {

// One rarity's level cap.
struct PersonnelRarityLevel {
  int Rarity = 0;
  int MaxLevel = 0;

  // "Rarity: {0}, MaxLevel: {1}"
  std::string ToString() const {
    return "Rarity: " + std::to_string(Rarity) + ", MaxLevel: " + std::to_string(MaxLevel);
  }

  // The keys must match those in the settings data.
  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("Rarity", &PersonnelRarityLevel::Rarity),
                           Field("MaxLevel", &PersonnelRarityLevel::MaxLevel));
  }
};

} // namespace Marivel
