/*
 * Passes Showtime's requests on to the registered camera manager and HUD. Both are looked up at
 * each call instead of being stored, so this object can be made before they exist and does not
 * keep them alive.
 */
#include "battle/installer/ShowtimeStage.h"

#include "battle/services/IBattleUIManager.h"
#include "battle/services/ICameraManager.h"
#include "foundation/container/ContainerManager.h"

namespace Marivel {
namespace {
using Common::Container::ContainerManager;
} // namespace

void ShowtimeStage::RestartCameraSequence() {
  if (const auto camera = ContainerManager::Find<ICameraManager>()) {
    camera->RestartSequence(ICameraManager::Sequence::Next);
  }
}

void ShowtimeStage::HideQTESlots() {
  if (const auto ui = ContainerManager::Find<IBattleUIManager>()) {
    ui->HideQTESlots();
  }
}

void ShowtimeStage::ShowQTESlots() {
  if (const auto ui = ContainerManager::Find<IBattleUIManager>()) {
    ui->ShowQTESlots();
  }
}

} // namespace Marivel
