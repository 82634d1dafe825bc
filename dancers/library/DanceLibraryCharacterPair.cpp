/*
 * Sends one trigger to two animators, independently of each other.
 */
#include "dancers/library/DanceLibraryCharacterPair.h"

#include "engine/animation/Animator.h"

namespace Marivel::GUI::DanceLibrary {

void DanceLibraryCharacterPair::Setup(engine::Animator* femaleAnimator, engine::Animator* maleAnimator) {
  female = femaleAnimator;
  male = maleAnimator;
}

void DanceLibraryCharacterPair::PlayAnimation(const std::string& trigger) {
  for (engine::Animator* animator : {female.Get(), male.Get()}) {
    // A dancer that is gone or has no controller is skipped, and the other still performs.
    if (animator != nullptr && animator->RuntimeAnimatorController() != nullptr) {
      animator->SetTrigger(trigger);
    }
  }
}

} // namespace Marivel::GUI::DanceLibrary
