/*
 * Disposes the battle's services one type at a time, removes each from the container, then tells
 * the deinstaller. Types that are not registered are skipped, so the tear-down also copes with a
 * set-up that stopped half-way.
 */
#include "battle/installer/ManagersDeinstallState.h"

#include "battle/effects/ComboEffectsManager.h"
#include "battle/combo/ComboManager.h"
#include "battle/hp/DanceHPManager.h"
#include "battle/manager/BattleManager.h"
#include "battle/services/IBattleUIManager.h"
#include "battle/services/ICameraManager.h"
#include "battle/showtime/ShowtimeManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/music/AudioPlayer.h"

namespace Marivel {
namespace {

using Common::Container::ContainerManager;

// Disposes and unregisters the service of that type, when one is registered.
template <typename T>
void DisposeAndRemove() {
  if (!ContainerManager::Contains<T>()) {
    return;
  }
  if (const auto service = ContainerManager::Find<T>()) {
    service->Dispose();
  }
  ContainerManager::Remove<T>();
}

} // namespace

void ManagersDeinstallState::OnEnterState() {
  DisposeAndRemove<AudioPlayer>();
  // Removing the HUD drops only a non-owning pointer; the component itself stays with its scene
  // object.
  DisposeAndRemove<IBattleUIManager>();
  DisposeAndRemove<ComboManager>();
  DisposeAndRemove<ComboEffectsManager>();
  DisposeAndRemove<ShowtimeManager>();
  DisposeAndRemove<DanceHPManager>();
  DisposeAndRemove<ICameraManager>();
  // By the time the battle manager is disposed, the services above are no longer registered.
  DisposeAndRemove<BattleManager>();
  deinstaller.OnManagersDeinstalled();
}

} // namespace Marivel
