#include "progression/account/LocalAccount.h"

#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "progression/account/PlayerAccount.h"

namespace Marivel {

std::shared_ptr<PlayerAccount> LocalAccount::Get() {
  using Common::Container::ContainerManager;
  if (!ContainerManager::Contains<Application::ApplicationManager>()) {
    return nullptr;
  }
  const auto manager = ContainerManager::Get<Application::ApplicationManager>();
  return manager != nullptr ? manager->PlayerAccountAs<PlayerAccount>() : nullptr;
}

} // namespace Marivel
