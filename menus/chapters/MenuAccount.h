#pragma once

#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "progression/account/PlayerAccount.h"

#include <memory>

namespace Marivel::MainMenu {

// The application state and the local account as the level screens reach them; null when absent.
class MenuAccount {
public:
  MenuAccount() = delete;

  static std::shared_ptr<Application::ApplicationManager> App() {
    return Common::Container::ContainerManager::Find<Application::ApplicationManager>();
  }
  static std::shared_ptr<PlayerAccount> Account() {
    const auto app = App();
    return app != nullptr ? app->PlayerAccountAs<PlayerAccount>() : nullptr;
  }
};

} // namespace Marivel::MainMenu
