/*
 * Registers the battle HUD and the camera manager, then lets the installer go on. Either may be
 * missing: that is logged and the set-up continues, so code that looks them up must cope with
 * finding none.
 */
#include "battle/installer/InitUIState.h"

#include "battle/services/BattlePorts.h"
#include "battle/services/IBattleUIManager.h"
#include "battle/services/ICameraManager.h"
#include "engine/core/Debug.h"
#include "foundation/container/ContainerManager.h"

namespace Marivel {

void InitUIState::OnEnterState() {
  using Common::Container::ContainerManager;
  if (IBattleUIManager* ui = installer.BattleUIManager()) {
    // Non-owning: the HUD's scene object owns the component.
    ContainerManager::AddOrReplace<IBattleUIManager>(std::shared_ptr<IBattleUIManager>(ui, [](IBattleUIManager*) {}));
    ui->Init();
  } else {
    engine::Debug::LogError("InitUIState: the game scene has no battle HUD");
  }
  const auto& cameras = BattlePorts::Get().Cameras;
  // A missing camera factory and a factory that returns null both end in the error branch.
  if (auto camera = cameras != nullptr ? cameras->CreateCameraManager(installer.CameraManagerInfo()) : nullptr) {
    ContainerManager::AddOrReplace<ICameraManager>(std::move(camera));
  } else {
    engine::Debug::LogError("InitUIState: no camera manager could be made; the battle runs without camera moves");
  }
  installer.OnBattleUICreated();
}

} // namespace Marivel
