#pragma once

#include "backend/requests/IHpRestorationState.h"
#include "battle/manager/BattleManager.h"

namespace Marivel::Game {

// The backend's call tracker asks the battle manager's static flag.
class BattleHpRestorationState final : public IHpRestorationState {
public:
  bool IsHpRestorationSequenceActive() const override { return BattleManager::IsHpRestorationSequenceActive(); }
};

} // namespace Marivel::Game
