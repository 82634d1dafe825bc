/*
 * Derives the places of a match from the battle statistics on each call and stores nothing, so a
 * place can change for as long as scores do.
 */
#include "multiplayer/battle/MatchRanking.h"

#include "foundation/extensions/StringExtensions.h"

#include <algorithm>

namespace Marivel::Multiplayer {

std::vector<std::shared_ptr<BattleStatsInfo>> MatchRanking::Ordered(const BattleStats& stats) {
  std::vector<std::shared_ptr<BattleStatsInfo>> ordered;
  ordered.reserve(stats.Stats.size());
  for (const auto& stat : stats.Stats) {
    if (stat != nullptr) {
      ordered.push_back(stat);
    }
  }
  // Stability settles ties: scores 50, 80, 50 become 80, first 50, second 50, and the tied dancers
  // get places 1 and 2 rather than sharing one.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a->TotalScore() > b->TotalScore(); });
  return ordered;
}

int MatchRanking::GetPlayerPlace0(const BattleStats& stats, std::string_view playerId) {
  const auto ordered = Ordered(stats);
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    const auto& player = ordered[i]->PlayerAccount;
    if (player != nullptr && StringExtensions::EqualsIgnoreCase(player->PlayerId(), playerId)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

} // namespace Marivel::Multiplayer
