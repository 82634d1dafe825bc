#pragma once

#include "battle/installer/IGameInstaller.h"
#include "foundation/fsm/IState.h"

namespace Marivel {

// Game scene step 2: the battle HUD and the camera director, registered for the battle.
class InitUIState final : public Common::FSM::IState {
public:
  explicit InitUIState(IGameInstaller& installer) : installer(installer) {}
  void OnEnterState() override;
  void OnExitState() override {}

private:
  IGameInstaller& installer;
};

} // namespace Marivel
