#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// The class of every catalog item; the backend's ItemClass text is one of these names.
enum class ItemType {
  TrainDrink = 0,
  AbilityTrainDrink = 1,
  PersonnelTrainDrink = 2,
  Shard = 3,
  Equipment = 4,
  Buff = 5,
  Character = 6,
  Bundle = 7,
  Lootbox = 8,
  Personnel = 9
};

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::ItemType, TrainDrink, AbilityTrainDrink, PersonnelTrainDrink, Shard, Equipment, Buff,
                  Character, Bundle, Lootbox, Personnel)
