#pragma once

#include "battle/installer/IBattleDeinstaller.h"
#include "foundation/fsm/IState.h"

namespace Marivel {

// The one step of the battle tear-down.
class ManagersDeinstallState final : public Common::FSM::IState {
public:
  explicit ManagersDeinstallState(IBattleDeinstaller& deinstaller) : deinstaller(deinstaller) {}
  void OnEnterState() override;
  void OnExitState() override {}

private:
  IBattleDeinstaller& deinstaller;
};

} // namespace Marivel
