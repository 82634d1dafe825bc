#include "app/Autoplay.h"

#include "battle/dispatch/EventController.h"
#include "battle/manager/BattleManager.h"

#include <memory>
#include <vector>

namespace Marivel::App {

int Autoplay::Answer(const BattleManager& battle) {
  if (battle.IsDisposed()) {
    return 0;
  }
  // A copy: answering finishes a pass, and the battle may drop the controller meanwhile.
  const std::vector<std::shared_ptr<EventController>> live = battle.EventControllers();
  int count = 0;
  for (const auto& controller : live) {
    if (controller == nullptr || controller->Model() == nullptr || controller->LivesLeft() <= 0 ||
        !battle.IsLocalPlayer(controller->PlayerId())) {
      continue;
    }
    if (!answered.emplace(controller->Model().get(), controller->LivesLeft()).second) {
      continue;
    }
    controller->FinishEvent(ON_TIME);
    ++count;
  }
  return count;
}

} // namespace Marivel::App
