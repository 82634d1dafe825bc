#pragma once

#include "engine/animation/StateMachineBehaviour.h"

namespace Marivel::Dancers {

// The behaviour on the dancers' animator states: entering a state does what any state does.
class CharacterStateBehaviour : public engine::StateMachineBehaviour {
public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override {
    engine::StateMachineBehaviour::OnStateEnter(animator, state);
  }
};

} // namespace Marivel::Dancers
