/*
 * Numbers three events from 0 and lists the same names, in the same order, for COMMON_ENUM_NAMES.
 */
#pragma once

#include "foundation/common/EnumNames.h"

namespace Common::Networking {

enum class NetworkEvents { StartBattle = 0, FinishBattle = 1, PlayerJoined = 2 };

} // namespace Common::Networking

COMMON_ENUM_NAMES(Common::Networking::NetworkEvents, StartBattle, FinishBattle, PlayerJoined)
