#pragma once

#include "battle/installer/IGameInstaller.h"
#include "foundation/fsm/IState.h"

namespace Marivel {

// Game scene step 1: the combo effects manager of the battle.
class CreateComboEffectsManagerState final : public Common::FSM::IState {
public:
  explicit CreateComboEffectsManagerState(IGameInstaller& installer) : installer(installer) {}
  void OnEnterState() override;
  void OnExitState() override {}

private:
  IGameInstaller& installer;
};

} // namespace Marivel
