#pragma once

#include "foundation/application/install/IApplicationInstaller.h"
#include "foundation/fsm/IState.h"

namespace Marivel::Application::Install::States {

// Makes the local account "Dancer" (no sex, no language yet) and hands it to the installer.
class CreatePlayerAccountState : public Common::FSM::IState {
public:
  explicit CreatePlayerAccountState(IApplicationInstaller& installer) : applicationInstaller(installer) {}

  void OnEnterState() override;
  void OnExitState() override {}

private:
  IApplicationInstaller& applicationInstaller;
};

} // namespace Marivel::Application::Install::States
