#pragma once

#include "engine/animation/AnimatorCondition.h"

#include <string>
#include <vector>

namespace engine {

// A move to `destination` when every condition holds (and, with an exit time, once the source
// state's normalized time has reached it). The cross-fade lasts `duration` seconds. Triggers named
// in the conditions are used up when the transition is taken.
struct AnimatorStateTransition {
  std::string destination;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  float duration = 0.25f;
};

} // namespace engine
