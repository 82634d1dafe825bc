#pragma once

#include "foundation/serialization/JsonField.h"
#include "progression/leveling/LevelingTableItem.h"
#include "progression/staff/PersonnelLevelingSettings.h"

#include <string>
#include <tuple>
#include <vector>

namespace Marivel {

// The dancer or staff leveling rows by rarity, with their settings. Lookups read the first item
// of a rarity and the first row of an id.
class LevelingTable {
public:
  LevelingTable() = default;
  LevelingTable(std::vector<LevelingTableItem> levelsByRarity, PersonnelLevelingSettings settings)
      : LevelsByRarity(std::move(levelsByRarity)), Settings(std::move(settings)) {}

  std::vector<LevelingTableItem> LevelsByRarity;
  PersonnelLevelingSettings Settings;

  // The first item of the rarity; nullptr when none.
  const LevelingTableItem* GetItem(int rarity) const;
  // The highest row id of the rarity; a rarity without rows is logged and answers 1.
  int GetMaxPossibleLevel(int rarity) const;
  // The highest rarity; 0 when the table is empty.
  int GetMaxPossibleRarity() const;
  // The first row of the rarity with the level; nullptr when none.
  const LevelingUpData* GetLevelingUpDataForLevel(int level, int rarity) const;
  // The closest row at or below the experience in the rarity's rows (see LevelLookup); a missing
  // rarity is logged and answers 1.
  int GetLevelByExperience(int experience, int rarity) const;

  // "\nRarity: {0}" per item, then "\nId: {0}, RequiredExperience: {1}, Prices: {2}" per row
  // with the prices' texts joined with nothing.
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("LevelsByRarity", &LevelingTable::LevelsByRarity),
                           Field("Settings", &LevelingTable::Settings));
  }
};

} // namespace Marivel
