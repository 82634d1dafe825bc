#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// The market's tabs; each member name is the id of the backend store the tab sells from.
enum class MarketCategory {
  Chests = 0,
  Resources = 1,
  Currency = 2,
  Market = 3,
  Arena = 4,
  DanceValley = 5,
  SocialHub = 6
};

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::MarketCategory, Chests, Resources, Currency, Market, Arena, DanceValley, SocialHub)
