/*
 * Answers whether an id is the local player's by asking the ApplicationManager held in the
 * container.
 */
#include "battle/model/MasterAccount.h"

#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"

namespace Marivel {

bool IsMasterAccount(std::string_view playerId) {
  using Application::ApplicationManager;
  using Common::Container::ContainerManager;
  // Looked up on every call, so a manager registered later is found by the next call.
  const auto manager = ContainerManager::Find<ApplicationManager>();
  return manager != nullptr && manager->IsMasterAccount(playerId);
}

} // namespace Marivel
