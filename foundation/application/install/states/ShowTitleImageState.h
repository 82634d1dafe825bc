#pragma once

#include "foundation/application/install/IApplicationInstaller.h"
#include "foundation/fsm/IState.h"

#include <memory>

namespace Marivel::Application::Install::States {

// Fades the title image out, then lets the installer go on and hides the picture.
class ShowTitleImageState : public Common::FSM::IState, public std::enable_shared_from_this<ShowTitleImageState> {
public:
  explicit ShowTitleImageState(IApplicationInstaller& installer) : applicationInstaller(installer) {}

  void OnEnterState() override;
  void OnExitState() override {}

private:
  void OnTitleShown();

  IApplicationInstaller& applicationInstaller;
};

} // namespace Marivel::Application::Install::States
