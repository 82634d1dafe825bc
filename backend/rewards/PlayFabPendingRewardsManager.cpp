/*
 * Asks the backend's cloud scripts for the rewards kept for the player, reads the answer as a list
 * and hands it to the caller. The three requests go through PlayFabCloudScriptManager's Execute,
 * and each brings a closure that repeats the call with the same arguments. Both collecting calls
 * share one result handler, which also starts the inventory refresh; the plain read does not.
 */
#include "backend/rewards/PlayFabPendingRewardsManager.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/requests/CustomPlayFabLogger.h"
#include "engine/core/Invoke.h"
#include "foundation/serialization/JsonSerializer.h"

#include <utility>

namespace Marivel {

namespace {

using platform::playfab::ExecuteCloudScriptResult;
using Manager = PlayFabPendingRewardsManager;
using Gateway = PlayFabCloudScriptManager;

// The result as the list; an absent or unreadable result is logged and read as no rewards.
Manager::Rewards ReadRewards(const ExecuteCloudScriptResult& result) {
  // The empty list still reaches the callback, so a caller cannot tell "no rewards" from an answer
  // without a result.
  if (!Gateway::IsResult(result)) {
    return {};
  }
  try {
    return Common::Serialization::JsonSerializer::Deserialize<Manager::Rewards>(Gateway::ResultText(result));
  } catch (const std::exception& error) {
    CustomPlayFabLogger::LogError("Cloud script " + result.FunctionName +
                                  " answered a list that cannot be read: " + error.what());
    return {};
  }
}

// An empty callback is allowed: a collection then still logs and starts the refresh.
void Answer(const Manager::Callback& callback, const Manager::Rewards& rewards) {
  if (callback) {
    engine::SafeInvoke("pending rewards callback", callback, rewards);
  }
}

// A collection: the list left, the inventory refresh started without waiting, then the callback.
Gateway::ResultHandler Collected(Manager::Callback callback) {
  return [callback](const ExecuteCloudScriptResult& result) {
    Manager::OnCloudScriptExecuted(result);
    // An unreadable list does not stop the refresh below: the script has answered, so the balances
    // may have changed on the server.
    const auto rewards = ReadRewards(result);
    if (ICloudScriptFollowUps* followUps = Gateway::FollowUps()) {
      // The null argument means nobody waits for the refresh, so the callback below may run before
      // the new balances are in the account.
      followUps->RefreshInventoryAndCurrencies(nullptr);
    } else {
      CustomPlayFabLogger::LogWarning("No RefreshInventoryAndCurrencies follow-up is set; it is skipped");
    }
    Answer(callback, rewards);
  };
}

} // namespace

void Manager::GetPendingRewards(Callback callback, Failure onFailure) {
  Gateway::Execute(
      GET_PENDING_REWARDS, std::nullopt,
      [callback](const ExecuteCloudScriptResult& result) {
        OnCloudScriptExecuted(result);
        Answer(callback, ReadRewards(result));
      },
      onFailure, [callback, onFailure] { GetPendingRewards(callback, onFailure); });
}

void Manager::CollectPendingReward(std::string rewardId, Callback callback, Failure onFailure) {
  // The replay names the same reward, so it cannot take another one after the list changed.
  Gateway::Execute(COLLECT_PENDING_REWARD, Gateway::Json(rewardId), Collected(callback), onFailure,
                   [rewardId, callback, onFailure] { CollectPendingReward(rewardId, callback, onFailure); });
}

void Manager::CollectAllPendingRewards(Callback callback, Failure onFailure) {
  Gateway::Execute(COLLECT_ALL_PENDING_REWARDS, std::nullopt, Collected(callback), onFailure,
                   [callback, onFailure] { CollectAllPendingRewards(callback, onFailure); });
}

void Manager::OnCloudScriptExecuted(const ExecuteCloudScriptResult& result) { Gateway::OnCloudScriptExecuted(result); }

void Manager::OnCloudScriptFailure(const platform::playfab::PlayFabError& error) {
  Gateway::OnCloudScriptFailure(error);
}

} // namespace Marivel
