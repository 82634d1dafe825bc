#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// The dance style of a dancer, a shard and a level.
enum class DanceType { RockNRoll = 0, HipHop = 1, Latino = 2 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::DanceType, RockNRoll, HipHop, Latino)
