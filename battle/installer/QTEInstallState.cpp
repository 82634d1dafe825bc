/*
 * Starts loading the level's QTE file and reports to the installer from one of two callbacks, with
 * a new dispatcher or an error text.
 */
#include "battle/installer/QTEInstallState.h"

#include "battle/qte/QTELoader.h"

namespace Marivel {

void QTEInstallState::OnEnterState() {
  const auto stageInfo = installer.StageInfo();
  // The callbacks test this watcher before they touch the captured this.
  const auto watch = life.Watcher();
  QTELoader::LoadQTE(
      stageInfo->QTEPath,
      [this, watch, stageInfo](const QTELoader::Events& events) {
        if (!watch.Alive()) {
          return;
        }
        installer.OnQTEInstalled(std::make_shared<EventsDispatcher>(events, stageInfo));
      },
      [this, watch](const std::string& error) {
        if (watch.Alive()) {
          installer.OnQTELoadFailed(error);
        }
      });
}

} // namespace Marivel
