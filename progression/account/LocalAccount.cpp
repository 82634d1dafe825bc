/*
 * Looks up the registered application manager on each call and returns its player account, so
 * callers must handle null while no manager is registered.
 */
#include "progression/account/LocalAccount.h"

#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "progression/account/PlayerAccount.h"

namespace Marivel {

std::shared_ptr<PlayerAccount> LocalAccount::Get() {
  using Common::Container::ContainerManager;
  const auto manager = ContainerManager::Find<Application::ApplicationManager>();
  if (manager == nullptr) {
    return nullptr;
  }
  return manager != nullptr ? manager->PlayerAccountAs<PlayerAccount>() : nullptr;
}

} // namespace Marivel
