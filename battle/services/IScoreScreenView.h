#pragma once

#include "battle/stats/BattleStats.h"
#include "progression/levels/GameLevelReward.h"

#include <memory>
#include <vector>

namespace Marivel {

// The result screen. When its animation sequence completes it calls
// BattleManager::CheckForLevelUp on the registered battle manager.
class IScoreScreenView {
public:
  virtual ~IScoreScreenView() = default;
  virtual void Show(const std::shared_ptr<BattleStats>& battleStats, const std::vector<GameLevelReward>& rewards) = 0;
};

} // namespace Marivel
