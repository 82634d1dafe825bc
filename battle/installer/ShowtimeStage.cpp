#include "battle/installer/ShowtimeStage.h"

#include "battle/services/IBattleUIManager.h"
#include "battle/services/ICameraManager.h"
#include "foundation/container/ContainerManager.h"

namespace Marivel {
namespace {
using Common::Container::ContainerManager;

template <typename T>
std::shared_ptr<T> Registered() {
  return ContainerManager::Contains<T>() ? ContainerManager::Get<T>() : nullptr;
}
} // namespace

void ShowtimeStage::RestartCameraSequence() {
  if (const auto camera = Registered<ICameraManager>()) {
    camera->RestartSequence(ICameraManager::Sequence::Next);
  }
}

void ShowtimeStage::HideQTESlots() {
  if (const auto ui = Registered<IBattleUIManager>()) {
    ui->HideQTESlots();
  }
}

void ShowtimeStage::ShowQTESlots() {
  if (const auto ui = Registered<IBattleUIManager>()) {
    ui->ShowQTESlots();
  }
}

} // namespace Marivel
