#pragma once

#include "multiplayer/battle/IMatchBackend.h"

namespace Marivel::Multiplayer {

// The match's backend calls through the game backend's managers.
class PlayFabMatchBackend : public IMatchBackend {
public:
  void PostScore(int score) override;
  // A failed call answers with no rewards, so the match still leads to its ranking.
  void FinishMatch(int ownerLevel, int place, int amountOfPlayers,
                   std::function<void(std::vector<GameLevelReward>)> onRewards) override;
  void RefreshMultiplayerStats(std::function<void(std::uint64_t played)> onDone) override;
};

} // namespace Marivel::Multiplayer
