#pragma once

#include "battle/stats/BattleStatsInfo.h"
#include "foundation/tables/RatingLetters.h"
#include "foundation/tables/StageDifficulty.h"
#include "progression/levels/GameLevel.h"

#include <string_view>
#include <vector>

namespace Marivel {

// Which of a level's additional-reward achievements a player earned in a battle: 100-199 a
// letter at least the entry's, 200-299 a maximum combo at least the entry's number, 300-399 a
// full combo; each only on a track of the entry's difficulty. A letter entry whose value names no
// letter asks for none and is always met; a combo entry whose value is no whole number is never
// earned.
class AdditionalRewardsAchievements {
public:
  AdditionalRewardsAchievements(const BattleStatsInfo& battleStatsInfo, const GameLevel& levelInfo)
      : battleStatsInfo(battleStatsInfo), levelInfo(levelInfo) {}

  // The earned ids in the order of the level's entries.
  std::vector<int> GetResult() const;

  bool RattingAchievement(std::string_view letter, StageDifficulty difficulty) const;
  bool ComboAchievement(std::string_view comboCount, StageDifficulty difficulty) const;
  bool MaxComboAchievement(StageDifficulty difficulty) const;

private:
  bool SameDifficulty(StageDifficulty difficulty) const;

  const BattleStatsInfo& battleStatsInfo;
  const GameLevel& levelInfo;
};

} // namespace Marivel
