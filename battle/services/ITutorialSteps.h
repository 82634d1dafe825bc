#pragma once

#include "foundation/common/Event.h"

namespace Marivel {

// The step tutorials as the battle offers and completes them. The HUD layer's tutorial manager
// implements it.
class ITutorialSteps {
public:
  virtual ~ITutorialSteps() = default;

  // True when the step was shown.
  virtual bool ShowTutorial(int id) = 0;
  virtual bool CompleteTutorial(int id) = 0;
  virtual bool RevertTutorial(int id) = 0;
  virtual bool IsCompleted(int id) const = 0;
  virtual Common::Event<int>& TutorialCompletedEvent() = 0;
};

} // namespace Marivel
