#pragma once

#include "battle/manager/BattleDialogs.h"
#include "battle/services/ITutorialSteps.h"

#include <memory>

namespace Marivel {

// What a battle asks of the HUD's tutorials: the step tutorials and the event-tutorial dialog of
// a tutorial battle. Null answers by default: no step tutorial runs and no dialog opens.
class IBattleTutorials {
public:
  virtual ~IBattleTutorials() = default;

  virtual ITutorialSteps* TutorialSteps() { return nullptr; }
  virtual std::shared_ptr<IEventTutorialDialog> OpenEventTutorialDialog(const EventTutorialDialogData& /*data*/) {
    return nullptr;
  }
};

} // namespace Marivel
