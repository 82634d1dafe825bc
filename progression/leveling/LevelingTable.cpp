/*
 * Answers level questions in two steps: GetItem picks the rows of a rarity, then the rows are
 * scanned here or by LevelLookup. Pointers returned point into LevelsByRarity, so changing that
 * list or a row list can invalidate them.
 */
#include "progression/leveling/LevelingTable.h"

#include "engine/core/Debug.h"
#include "progression/leveling/LevelLookup.h"

#include <algorithm>

namespace Marivel {

const LevelingTableItem* LevelingTable::GetItem(int rarity) const {
  for (const auto& item : LevelsByRarity) {
    if (item.Rarity == rarity) {
      return &item;
    }
  }
  return nullptr;
}

int LevelingTable::GetMaxPossibleLevel(int rarity) const {
  const LevelingTableItem* item = GetItem(rarity);
  if (item == nullptr || item->Levels.empty()) {
    engine::Debug::LogError("[LevelingTable] No levels for rarity " + std::to_string(rarity) + "; answering 1");
    return 1;
  }
  // Starts from the first row and scans them all, so the rows need not be sorted by id.
  int max = item->Levels.front().Id;
  for (const auto& row : item->Levels) {
    max = std::max(max, row.Id);
  }
  return max;
}

int LevelingTable::GetMaxPossibleRarity() const {
  if (LevelsByRarity.empty()) {
    return 0;
  }
  int max = LevelsByRarity.front().Rarity;
  for (const auto& item : LevelsByRarity) {
    max = std::max(max, item.Rarity);
  }
  return max;
}

const LevelingUpData* LevelingTable::GetLevelingUpDataForLevel(int level, int rarity) const {
  const LevelingTableItem* item = GetItem(rarity);
  return item == nullptr ? nullptr : LevelLookup::FindRow(item->Levels, level);
}

int LevelingTable::GetLevelByExperience(int experience, int rarity) const {
  const LevelingTableItem* item = GetItem(rarity);
  if (item == nullptr) {
    engine::Debug::LogError("[LevelingTable] No levels for rarity " + std::to_string(rarity) + "; answering 1");
    return 1;
  }
  // With rows 1, 2 and 3 requiring 0, 100 and 250, experience 180 answers 2, as 80 is the smallest
  // gap. A rarity that exists but has no rows is logged there and answers 1.
  return LevelLookup::GetClosestLevelAtOrBelow(item->Levels, experience,
                                               "[LevelingTable] rarity " + std::to_string(rarity));
}

std::string LevelingTable::ToString() const {
  std::string text;
  for (const auto& item : LevelsByRarity) {
    text += "\nRarity: " + std::to_string(item.Rarity);
    for (const auto& row : item.Levels) {
      // Written out here instead of calling the row's ToString, so the attributes are left out.
      text += "\nId: " + std::to_string(row.Id) + ", RequiredExperience: " + std::to_string(row.RequiredExperience) +
              ", Prices: ";
      for (const auto& price : row.Prices) {
        text += price.ToString();
      }
    }
  }
  return text;
}

} // namespace Marivel
