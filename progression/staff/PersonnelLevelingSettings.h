#pragma once

#include "foundation/serialization/JsonField.h"
#include "progression/common/PersonnelType.h"
#include "progression/staff/PersonnelRarityLevel.h"

#include <string>
#include <tuple>
#include <vector>

namespace Marivel {

// The settings of a leveling table ("PersonnelConstants", "CharactersConstants"): level caps per
// rarity and the player level that opens each staff slot, indexed by the PersonnelType value.
struct PersonnelLevelingSettings {
  std::vector<PersonnelRarityLevel> RarityLevels;
  std::vector<int> SlotsUnlockLevels;

  // The player level that opens the slot. A slot the data has no entry for is logged and stays
  // locked (the largest int), rather than reading past the list.
  int GetLevelToUnlockSlot(PersonnelType slot) const;
  // Open when the player's level is at least the slot's unlock level.
  bool IsSlotUnlocked(PersonnelType slot, int playerLevel) const { return playerLevel >= GetLevelToUnlockSlot(slot); }

  // " {0} " per rarity level, " || ", then " {0} " per slot level, all concatenated.
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("RarityLevels", &PersonnelLevelingSettings::RarityLevels),
                           Field("SlotsUnlockLevels", &PersonnelLevelingSettings::SlotsUnlockLevels));
  }
};

} // namespace Marivel
