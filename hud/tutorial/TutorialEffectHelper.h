#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Marivel::GUI::Tutorial {

// Placed by a screen under an object that a step points at: the highlight shown while the step is.
class TutorialEffectHelper final : public engine::Component {
public:
  void SetHelpEffect(engine::GameObject* value) { helpEffect = value; }
  void ShowHelp(bool show);

private:
  engine::Ref<engine::GameObject> helpEffect;
};

} // namespace Marivel::GUI::Tutorial
