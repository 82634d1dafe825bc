#pragma once

#include "foundation/tables/GameMode.h"
#include "foundation/tables/RatingLetters.h"
#include "progression/levels/GameLevelReward.h"

#include <functional>
#include <string>
#include <vector>

namespace Marivel {

// The backend calls of a battle (cloud scripts "completeLevel" and "tryRestoreHP"). The backend
// layer implements it. Every call answers exactly one of its two callbacks; onFailure carries
// the error text.
class IBattleBackend {
public:
  using Failure = std::function<void(const std::string& error)>;

  virtual ~IBattleBackend() = default;

  virtual void CompleteLevel(int levelId, RatingLetters rating, GameMode gameMode, const std::vector<int>& achievements,
                             std::function<void(std::vector<GameLevelReward>)> onRewards, Failure onFailure) = 0;
  // The server decides and settles the price; true when the HP was restored.
  virtual void TryRestoreHP(std::function<void(bool restored)> onAnswer, Failure onFailure) = 0;
};

} // namespace Marivel
