#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// A mode of play; the values are flags of the backend's data.
enum class GameMode { None = 0, Story = 1, Multiplayer = 2, DanceValley = 4 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::GameMode, None, Story, Multiplayer, DanceValley)
