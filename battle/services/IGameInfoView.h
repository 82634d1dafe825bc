#pragma once

#include "progression/levels/GameLevel.h"

namespace Marivel {

// The level info panel of the battle HUD. When it hides it starts the battle proper
// (BattleManager::OnBattleStarted on the registered battle manager).
class IGameInfoView {
public:
  virtual ~IGameInfoView() = default;
  virtual void Show(const GameLevel& level) = 0;
  // Song-info time + level-info time + 2 × animation time, in seconds.
  virtual float ShownTime() const = 0;
};

} // namespace Marivel
