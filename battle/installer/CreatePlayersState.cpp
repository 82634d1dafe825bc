/*
 * Fills the installer's player list, whose order later steps use to match controllers to players.
 * The step only appends, and it reports OnPlayersCreated even when the list stays empty.
 */
#include "battle/installer/CreatePlayersState.h"

#include "engine/core/Debug.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "progression/account/PlayerAccount.h"

namespace Marivel {

void CreatePlayersState::OnEnterState() {
  using Common::Container::ContainerManager;
  auto& players = installer.Players();
  const auto app = ContainerManager::Find<Application::ApplicationManager>();
  if (app != nullptr) {
    if (auto account = app->PlayerAccountAs<PlayerAccount>()) {
      players.push_back(std::move(account));
    } else {
      engine::Debug::LogError("CreatePlayersState: the application state holds no player account");
    }
    for (const auto& other : app->MultiplayerPlayers) {
      // Null roster entries are dropped here, so they take up no index in the list.
      if (other != nullptr) {
        players.push_back(other);
      }
    }
  }
  installer.OnPlayersCreated();
}

} // namespace Marivel
