/*
 * Names the states of the battle's teardown: None before it, then one step.
 */
#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

enum class BattleDeinstallerStates { None = 0, DeinstallManagersState = 1 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::BattleDeinstallerStates, None, DeinstallManagersState)
