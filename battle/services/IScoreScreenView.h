#pragma once

#include "battle/stats/BattleStats.h"
#include "foundation/common/Event.h"
#include "progression/levels/GameLevel.h"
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
  // Raised by the next-level button with the next story level.
  Common::Event<std::shared_ptr<const GameLevel>> OnNextLevelButtonClickedEvent;
};

} // namespace Marivel
