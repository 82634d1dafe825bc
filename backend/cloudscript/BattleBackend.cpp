/*
 * Carries the battle's backend calls to PlayFabCloudScriptManager and reduces its answers to plain
 * types, so that battle code sees an error only as its message text.
 */
#include "backend/cloudscript/BattleBackend.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"

#include <optional>

namespace Marivel {

namespace {
PlayFabCloudScriptManager::Failure AsText(IBattleBackend::Failure onFailure) {
  // An empty callback stays empty instead of being wrapped, because calling an empty std::function
  // throws.
  if (!onFailure) {
    return nullptr;
  }
  return [onFailure](const platform::playfab::PlayFabError& error) { onFailure(error.ErrorMessage); };
}
} // namespace

void BattleBackend::CompleteLevel(int levelId, RatingLetters rating, GameMode gameMode,
                                  const std::vector<int>& achievements,
                                  std::function<void(std::vector<GameLevelReward>)> onRewards, Failure onFailure) {
  PlayFabCloudScriptManager::CompleteLevel(
      levelId, rating, gameMode, achievements,
      [onRewards](const std::optional<std::vector<GameLevelReward>>& rewards) {
        if (onRewards) {
          // An answer without a reward list is still a success and arrives as an empty vector.
          onRewards(rewards.value_or(std::vector<GameLevelReward>{}));
        }
      },
      AsText(std::move(onFailure)));
}

void BattleBackend::TryRestoreHP(std::function<void(bool restored)> onAnswer, Failure onFailure) {
  PlayFabCloudScriptManager::TryRestoreHP(std::move(onAnswer), AsText(std::move(onFailure)));
}

} // namespace Marivel
