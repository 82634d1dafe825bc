/*
 * Lists the menu places whose use is reported through ClientAnalyticsEvent.
 */
#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel::Analytics {

enum class ClientEvents {
  Story = 0,
  DanceValley = 1,
  SocialHub = 2,
  Market = 3,
  CharactersMenu = 4,
  AccountProfileTab = 5,
  EquipmentProfileTab = 6,
  SingleplayerProfileTab = 7,
  MultiplayerProfileTab = 8,
  GeneralQuestsTab = 9,
  DailyQuestsTab = 10
};

} // namespace Marivel::Analytics

// These names are sent as the client_event value, so renaming a member here and above changes the
// reported data.
COMMON_ENUM_NAMES(Marivel::Analytics::ClientEvents, Story, DanceValley, SocialHub, Market, CharactersMenu,
                  AccountProfileTab, EquipmentProfileTab, SingleplayerProfileTab, MultiplayerProfileTab,
                  GeneralQuestsTab, DailyQuestsTab)
