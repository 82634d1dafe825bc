#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// Changes of the player's look that every open player bar redraws.
enum class BroadcastedGUI { NicknameChanged = 0, AvatarChanged = 1 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::BroadcastedGUI, NicknameChanged, AvatarChanged)
