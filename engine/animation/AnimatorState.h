/*
 * Holds one state of a controller: its clip and speed, the transitions leaving it and the
 * behaviours attached to it.
 */
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorStateTransition.h"
#include "engine/animation/StateMachineBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AnimatorState {
  std::string name;
  int nameHash = 0;
  std::shared_ptr<AnimationClip> clip;
  float speed = 1.0f;
  std::vector<AnimatorStateTransition> transitions;
  std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;

  // Not scaled by speed; 0 without a clip.
  float Length() const { return clip ? clip->length : 0.0f; }
};

} // namespace engine
