#pragma once

#include "progression/timed_rewards/TryGetTimedRewardResult.h"

#include <functional>
#include <string>

namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards {

// The cloud script "tryGetTimedReward"; it refreshes inventory and currencies before it answers.
class ITimedRewardsBackend {
public:
  virtual ~ITimedRewardsBackend() = default;
  virtual void TryGetTimedReward(std::function<void(const TryGetTimedRewardResult&)> onResult,
                                 std::function<void(const std::string& error)> onFailure) = 0;
};

} // namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards
