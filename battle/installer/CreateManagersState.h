#pragma once

#include "battle/installer/IBattleInstaller.h"
#include "foundation/fsm/IState.h"

#include <memory>

namespace Marivel {

// Step 5: combo, Showtime and dance HP, then the battle manager of the game mode.
class CreateManagersState final : public Common::FSM::IState {
public:
  explicit CreateManagersState(IBattleInstaller& installer) : installer(installer) {}
  void OnEnterState() override;
  void OnExitState() override {}

private:
  IBattleInstaller& installer;
};

} // namespace Marivel
