#pragma once

#include "progression/levels/GameLevelReward.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Marivel::Multiplayer {

// The backend calls at the end of a match. The default (PlayFabMatchBackend) goes to the game
// backend; tests answer by hand. A call that fails is handled by the backend's call tracker and
// does not answer.
class IMatchBackend {
public:
  virtual ~IMatchBackend() = default;

  // The local player's value of the "Multiplayer" statistic.
  virtual void PostScore(int score) = 0;
  // "finishMultiplayerMatch": the rewards of the place.
  virtual void FinishMatch(int ownerLevel, int place, int amountOfPlayers,
                           std::function<void(std::vector<GameLevelReward>)> onRewards) = 0;
  // Re-reads the played and won counters; answers the played one.
  virtual void RefreshMultiplayerStats(std::function<void(std::uint64_t played)> onDone) = 0;
};

} // namespace Marivel::Multiplayer
