#include "battle/model/MasterAccount.h"

#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"

namespace Marivel {

bool IsMasterAccount(std::string_view playerId) {
  using Application::ApplicationManager;
  using Common::Container::ContainerManager;
  if (!ContainerManager::Contains<ApplicationManager>()) {
    return false;
  }
  const auto manager = ContainerManager::Get<ApplicationManager>();
  return manager != nullptr && manager->IsMasterAccount(playerId);
}

} // namespace Marivel
