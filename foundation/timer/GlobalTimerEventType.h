#pragma once

namespace Marivel {

// What a global timer event is for. Every type but None holds at most one pending event.
enum class GlobalTimerEventType {
  None = 0,
  BattleCooldown = 1,
  BlueEnergyRestore = 2,
  PurpleEnergyRestore = 3,
  DailyRewardCooldown = 4,
  BotJoinDelay = 5,
  LeaderboardReset = 6,
  RefreshDailyQuests = 7,
  RefreshFriendsCharacterUsage = 8,
  TimedReward = 9,
};

} // namespace Marivel
