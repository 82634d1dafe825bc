/*
 * Declares a stateless adapter that puts timed-reward claims behind the ITimedRewardsBackend
 * interface.
 */
#pragma once

#include "progression/timed_rewards/ITimedRewardsBackend.h"

namespace Marivel {

// "tryGetTimedReward" through PlayFabCloudScriptManager.
class CloudScriptTimedRewardsBackend final
    : public Assets::InternalAssets::Scripts::TimedRewards::ITimedRewardsBackend {
public:
  // onResult runs after the inventory refresh has finished or been skipped.
  void TryGetTimedReward(
      std::function<void(const Assets::InternalAssets::Scripts::TimedRewards::TryGetTimedRewardResult&)> onResult,
      std::function<void(const std::string& error)> onFailure) override;
};

} // namespace Marivel
