#pragma once

#include "battle/installer/IBattleInstaller.h"
#include "foundation/fsm/IState.h"

#include <memory>

namespace Marivel {

// Step 3: the local account first, then the roster of a multiplayer match.
class CreatePlayersState final : public Common::FSM::IState {
public:
  explicit CreatePlayersState(IBattleInstaller& installer) : installer(installer) {}
  void OnEnterState() override;
  void OnExitState() override {}

private:
  IBattleInstaller& installer;
};

} // namespace Marivel
