#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// The backend's statistics; the member name is the statistic's name.
enum class PlayFabLeaderboard { Multiplayer = 0 };

// The prize tables; the member name is the backend title-data key.
enum class PlayFabLeaderboardPrizes { ArenaPrizes = 0, MultiplayerPrizes = 1 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::PlayFabLeaderboard, Multiplayer)
COMMON_ENUM_NAMES(Marivel::PlayFabLeaderboardPrizes, ArenaPrizes, MultiplayerPrizes)
