#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// The difficulty of a level's track.
enum class StageDifficulty { Easy = 0, Medium = 1, Hard = 2 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::StageDifficulty, Easy, Medium, Hard)
