/*
 * Forwards the timed-reward request to PlayFabCloudScriptManager and turns its error object into
 * plain text for onFailure.
 */
#include "backend/cloudscript/CloudScriptTimedRewardsBackend.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"

namespace Marivel {

void CloudScriptTimedRewardsBackend::TryGetTimedReward(
    std::function<void(const Assets::InternalAssets::Scripts::TimedRewards::TryGetTimedRewardResult&)> onResult,
    std::function<void(const std::string& error)> onFailure) {
  PlayFabCloudScriptManager::Failure failure;
  // A null onFailure is not wrapped, because the wrapper would call an empty std::function.
  if (onFailure) {
    failure = [onFailure](const platform::playfab::PlayFabError& error) { onFailure(error.ErrorMessage); };
  }
  PlayFabCloudScriptManager::TryGetTimedReward(std::move(onResult), std::move(failure));
}

} // namespace Marivel
