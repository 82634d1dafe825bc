/*
 * Forwards a match's score, finish and statistics requests to static manager classes and reduces
 * their replies to plain callbacks. Success and failure of the finish call meet in one shared
 * answer function, so the caller sees a reward list either way.
 */
#include "multiplayer/battle/PlayFabMatchBackend.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/leaderboards/PlayFabLeaderboardManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "engine/core/Debug.h"
#include "progression/account/PlayerAccount.h"

#include <memory>

namespace Marivel::Multiplayer {

void PlayFabMatchBackend::PostScore(int score) {
  PlayFabLeaderboardManager::SetLeaderboardValue(PlayFabLeaderboard::Multiplayer, score, nullptr);
}

void PlayFabMatchBackend::FinishMatch(int ownerLevel, int place, int amountOfPlayers,
                                      std::function<void(std::vector<GameLevelReward>)> onRewards) {
  // The tracker may replay the call after a failure already answered: the match hears once.
  auto answered = std::make_shared<bool>(false);
  // Both lambdas below copy this function, and the copies share one flag through the pointer, so
  // whichever reply comes first silences the other.
  auto answer = [answered, onRewards](std::vector<GameLevelReward> rewards) {
    if (*answered || !onRewards) {
      return;
    }
    *answered = true;
    onRewards(std::move(rewards));
  };
  PlayFabCloudScriptManager::FinishMultiplayerMatch(
      ownerLevel, place, amountOfPlayers, [answer](const std::vector<GameLevelReward>& rewards) { answer(rewards); },
      [answer](const platform::playfab::PlayFabError& error) {
        engine::Debug::LogError("MultiplayerBattleManager: finishMultiplayerMatch failed: " + error.ErrorMessage);
        answer({});
      });
}

void PlayFabMatchBackend::RefreshMultiplayerStats(std::function<void(std::uint64_t)> onDone) {
  PlayFabUserManager::RefreshMultiplayerStats([onDone] {
    // Read only once the refresh has reported back, so the count passed on is the refreshed one;
    // without an account it is 0.
    const auto account = PlayFabUserManager::Account();
    if (onDone) {
      onDone(account != nullptr ? account->MultiplayerStats.MultiplayerPlayed : 0u);
    }
  });
}

} // namespace Marivel::Multiplayer
