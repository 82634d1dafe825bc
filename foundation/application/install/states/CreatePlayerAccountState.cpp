#include "foundation/application/install/states/CreatePlayerAccountState.h"

#include "engine/core/Debug.h"
#include "foundation/application/ApplicationConstants.h"
#include "foundation/application/install/ApplicationInstaller.h"

namespace Marivel::Application::Install::States {

void CreatePlayerAccountState::OnEnterState() {
  IStartupServices* services = ApplicationInstaller::Services();
  if (services == nullptr) {
    engine::Debug::LogError("CreatePlayerAccountState: no account factory is wired in; start-up cannot go on");
    return;
  }
  applicationInstaller.OnPlayerAccountCreated(services->CreatePlayerAccount(ApplicationConstants::DEFAULT_PLAYER_NAME));
}

} // namespace Marivel::Application::Install::States
