#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// The code of every price and reward. The names are the backend's currency codes and double as
// reward ids, so they must never be renamed. 12 is unassigned.
enum class ResourceType {
  None = 0,
  Exp = 1,
  SC = 2,
  HC = 3,
  Equipment = 4,
  TrainDrink = 5,
  TC = 6,
  Shard = 7,
  AC = 8,
  Item = 9,
  VC = 10,
  PE = 11,
  BE = 13,
  SO = 14,
  Buff = 15
};

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::ResourceType, None, Exp, SC, HC, Equipment, TrainDrink, TC, Shard, AC, Item, VC, PE, BE, SO,
                  Buff)
