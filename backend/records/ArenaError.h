/*
 * Fixes the number of each arena error and lists the names; None is -1, and 0 is unnamed.
 */
#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

enum class ArenaError {
  None = -1,
  ArenaErrorOutOfBattles = 1,
  ArenaErrorCooldown = 2,
  ArenaErrorHasNoBattlesProperty = 3
};

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::ArenaError, None, ArenaErrorOutOfBattles, ArenaErrorCooldown, ArenaErrorHasNoBattlesProperty)
