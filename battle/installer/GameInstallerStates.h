/*
 * Names the two steps of the game scene's set-up in running order, after None.
 */
#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

enum class GameInstallerStates { None = 0, CreateComboEffectsManagerState = 1, CreateUIState = 2 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::GameInstallerStates, None, CreateComboEffectsManagerState, CreateUIState)
