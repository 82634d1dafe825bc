#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// What screens tell each other about the player's face in the menus: the name or the avatar was
// changed and accepted by the backend. No arguments; listeners read the account again.
enum class BroadcastedGUI { NicknameChanged = 0, AvatarChanged = 1 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::BroadcastedGUI, NicknameChanged, AvatarChanged)
