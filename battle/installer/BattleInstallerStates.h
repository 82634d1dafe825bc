/*
 * Names the steps of the battle set-up in running order, with None before the first, and lists
 * their names for printing.
 */
#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

enum class BattleInstallerStates {
  None = 0,
  CreateAudioPlayerState = 1,
  QTEInstallState = 2,
  CreatePlayersState = 3,
  CreateCharacterState = 4,
  CreateManagersState = 5
};

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::BattleInstallerStates, None, CreateAudioPlayerState, QTEInstallState, CreatePlayersState,
                  CreateCharacterState, CreateManagersState)
