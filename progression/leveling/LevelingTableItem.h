/*
 * Groups level rows under their rarity, in the form LevelingTable nests.
 */
#pragma once

#include "foundation/serialization/JsonField.h"
#include "progression/leveling/LevelingUpData.h"

#include <tuple>
#include <vector>

namespace Marivel {

// The level rows of one rarity.
struct LevelingTableItem {
  int Rarity = 0;
  // Order matters only for ties: the first of equal ids or equal requirements wins.
  std::vector<LevelingUpData> Levels;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("Rarity", &LevelingTableItem::Rarity), Field("Levels", &LevelingTableItem::Levels));
  }
};

} // namespace Marivel
