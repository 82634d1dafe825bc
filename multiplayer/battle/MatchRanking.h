#pragma once

#include "battle/stats/BattleStats.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Marivel::Multiplayer {

// The places of a match: every dancer's statistics by total score, highest first; equal scores
// keep the order of the battle statistics (the local player first, then the room's order).
class MatchRanking {
public:
  MatchRanking() = delete;

  static std::vector<std::shared_ptr<BattleStatsInfo>> Ordered(const BattleStats& stats);
  // The zero-based place of the player; -1 when the player did not dance in this battle.
  static int GetPlayerPlace0(const BattleStats& stats, std::string_view playerId);
};

} // namespace Marivel::Multiplayer
