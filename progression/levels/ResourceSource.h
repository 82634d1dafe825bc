/*
 * Defines the origins a reward can carry and registers their names.
 */
#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// Where a reward comes from.
enum class ResourceSource {
  Story = 0,
  DanceValley = 1,
  SocialHub = 2,
  Market = 3,
  RegularQuest = 4,
  DailyQuest = 5,
  DailyReward = 6,
  TimedReward = 7
};

} // namespace Marivel

// Keep this list in step with the enum; GameLevelReward::ToString prints the source by name.
COMMON_ENUM_NAMES(Marivel::ResourceSource, Story, DanceValley, SocialHub, Market, RegularQuest, DailyQuest, DailyReward,
                  TimedReward)
