/*
 * Puts the scene's plane into the shared container and takes it out on destruction, so later
 * lookups cannot return a destroyed component.
 */
#include "battle/showtime/BlackPlane.h"

#include "foundation/container/ContainerManager.h"

namespace Marivel {

using Common::Container::ContainerManager;

void BlackPlane::Register() {
  ContainerManager::Remove<BlackPlane>();
  // Non-owning: the scene owns the component.
  ContainerManager::AddOrReplace<BlackPlane>(std::shared_ptr<BlackPlane>(this, [](BlackPlane*) {}));
}

void BlackPlane::OnDestroy() {
  // Another plane may have registered since; its entry must stay.
  if (ContainerManager::Find<BlackPlane>().get() == this) {
    ContainerManager::Remove<BlackPlane>();
  }
}

} // namespace Marivel
