#pragma once

#include "platform/playfab/client/CloudScriptModels.h"
#include "platform/playfab/client/PlayFabError.h"
#include "progression/levels/PendingGameLevelReward.h"

#include <functional>
#include <string>
#include <vector>

namespace Marivel {

// The rewards the backend keeps for the player until collected: the list, and collecting one
// (by the reward's stable id, so a list that changed meanwhile cannot hand over another reward)
// or all; `onFailure`, when given, hears a call that failed. The calls take the cloud-script gateway's path: revision fields, replay registration,
// the gateway's success and failure logs. A failure runs no callback. Main thread only.
class PlayFabPendingRewardsManager {
public:
  using Rewards = std::vector<PendingGameLevelReward>;
  using Callback = std::function<void(const Rewards&)>;
  using Failure = std::function<void(const platform::playfab::PlayFabError&)>;

  PlayFabPendingRewardsManager() = delete;

  static constexpr const char* GET_PENDING_REWARDS = "getPendingRewards";
  static constexpr const char* COLLECT_PENDING_REWARD = "collectPendingReward";
  static constexpr const char* COLLECT_ALL_PENDING_REWARDS = "collectAllPendingRewards";

  // No result, or one that cannot be read as the list, answers an empty list.
  static void GetPendingRewards(Callback callback, Failure onFailure = nullptr);
  // Collects the reward of that id from the last list; the backend refuses an id no longer there.
  // The callback gets the list left; the inventory and currencies are refreshed meanwhile.
  static void CollectPendingReward(std::string rewardId, Callback callback, Failure onFailure = nullptr);
  static void CollectAllPendingRewards(Callback callback, Failure onFailure = nullptr);

  static void OnCloudScriptExecuted(const platform::playfab::ExecuteCloudScriptResult& result);
  static void OnCloudScriptFailure(const platform::playfab::PlayFabError& error);
};

} // namespace Marivel
