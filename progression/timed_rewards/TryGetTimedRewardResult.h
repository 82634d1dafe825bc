#pragma once

#include "progression/levels/GameLevelReward.h"

#include <chrono>
#include <string>
#include <vector>

namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards {

// The answer of the cloud script "tryGetTimedReward".
struct TryGetTimedRewardResult {
  int NextRewardIndex = 0;
  bool GetReward = false;
  std::vector<GameLevelReward> Rewards;
  std::chrono::system_clock::time_point TimeOfNextReward{};

  // "NextRewardIndex: {0}, GetReward: {1}, Rewards: {2}, TimeOfNextReward: {3}"
  std::string ToString() const;
};

} // namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards
