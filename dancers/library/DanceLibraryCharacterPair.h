#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Animator;
}

namespace Marivel::GUI::DanceLibrary {

// The female and the male dancer who show a move in the dance library.
class DanceLibraryCharacterPair : public engine::Component {
public:
  void Setup(engine::Animator* femaleAnimator, engine::Animator* maleAnimator);
  // Fires the move's trigger on the female and then on the male animator.
  void PlayAnimation(const std::string& trigger);

private:
  engine::Ref<engine::Animator> female;
  engine::Ref<engine::Animator> male;
};

} // namespace Marivel::GUI::DanceLibrary
