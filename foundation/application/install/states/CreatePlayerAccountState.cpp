/*
 * Asks the startup services for an account with the default player name and hands the result to
 * the installer within the same call.
 */
#include "foundation/application/install/states/CreatePlayerAccountState.h"

#include "engine/core/Check.h"
#include "engine/core/Debug.h"
#include "foundation/application/ApplicationConstants.h"
#include "foundation/application/install/ApplicationInstaller.h"

namespace Marivel::Application::Install::States {

void CreatePlayerAccountState::OnEnterState() {
  IStartupServices* services = ApplicationInstaller::Services();
  // Without services the installer is not called, so no account arrives and start-up stays in this
  // state.
  CHECK_OR_RETURN_MSG(services != nullptr, void(),
                      "CreatePlayerAccountState: no account factory is wired in; start-up cannot go on");
  applicationInstaller.OnPlayerAccountCreated(services->CreatePlayerAccount(ApplicationConstants::DEFAULT_PLAYER_NAME));
}

} // namespace Marivel::Application::Install::States
