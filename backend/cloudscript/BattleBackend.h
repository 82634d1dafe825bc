#pragma once

#include "battle/services/IBattleBackend.h"

namespace Marivel {

// The battle's two cloud scripts through PlayFabCloudScriptManager. A call that fails for lack
// of service is replayed (after the dance when it failed during one) and answers then; any other
// failure answers onFailure with the backend's message.
class BattleBackend final : public IBattleBackend {
public:
  // A level whose function returned no rewards answers an empty list.
  void CompleteLevel(int levelId, RatingLetters rating, GameMode gameMode, const std::vector<int>& achievements,
                     std::function<void(std::vector<GameLevelReward>)> onRewards, Failure onFailure) override;
  void TryRestoreHP(std::function<void(bool restored)> onAnswer, Failure onFailure) override;
};

} // namespace Marivel
