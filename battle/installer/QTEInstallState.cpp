#include "battle/installer/QTEInstallState.h"

#include "battle/qte/QTELoader.h"

namespace Marivel {

void QTEInstallState::OnEnterState() {
  const auto stageInfo = installer.StageInfo();
  std::weak_ptr<bool> weak = alive;
  QTELoader::LoadQTE(
      stageInfo->QTEPath,
      [this, weak, stageInfo](const QTELoader::Events& events) {
        if (weak.expired()) {
          return;
        }
        installer.OnQTEInstalled(std::make_shared<EventsDispatcher>(events, stageInfo));
      },
      [this, weak](const std::string& error) {
        if (!weak.expired()) {
          installer.OnQTELoadFailed(error);
        }
      });
}

} // namespace Marivel
