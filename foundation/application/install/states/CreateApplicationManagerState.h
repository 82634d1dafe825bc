#pragma once

#include "foundation/application/ApplicationSettings.h"
#include "foundation/application/install/IApplicationInstaller.h"
#include "foundation/fsm/IState.h"

#include <memory>

namespace Marivel::Application::Install::States {

// Reads the user settings, registers the application services, sets up the loading view, picks
// the language and starts the localization download; the installer goes on when it ends.
class CreateApplicationManagerState : public Common::FSM::IState,
                                      public std::enable_shared_from_this<CreateApplicationManagerState> {
public:
  explicit CreateApplicationManagerState(IApplicationInstaller& installer) : applicationInstaller(installer) {}

  void OnEnterState() override;
  void OnExitState() override {}

  // The stored settings, or the defaults when none are stored or the stored text cannot be read.
  static ApplicationSettings LoadSettings();

private:
  IApplicationInstaller& applicationInstaller;
};

} // namespace Marivel::Application::Install::States
