/*
 * Registers a new combo effects manager before telling the installer, so whatever the installer
 * starts next can find it in the container.
 */
#include "battle/installer/CreateComboEffectsManagerState.h"

#include "battle/effects/ComboEffectsManager.h"
#include "foundation/container/ContainerManager.h"

namespace Marivel {

void CreateComboEffectsManagerState::OnEnterState() {
  Common::Container::ContainerManager::Add<ComboEffectsManager>(std::make_shared<ComboEffectsManager>());
  installer.OnComboEffectsManagerCreated();
}

} // namespace Marivel
