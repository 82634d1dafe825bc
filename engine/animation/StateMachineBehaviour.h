#pragma once

#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

// Behaviour set on a state of a controller: told when an animator starts playing that state and
// when it stops. Controllers are shared, so one behaviour hears every animator that plays its state.
// Both hooks run inside the animator's frame step: entering when the state starts (at the start of
// a cross-fade into it), exiting when it has stopped (at the end of a cross-fade out of it). A new
// controller starts over without exits for the old one's states.
class StateMachineBehaviour {
public:
  virtual ~StateMachineBehaviour() = default;

  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

} // namespace engine
