#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorStateTransition.h"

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

  float Length() const { return clip ? clip->length : 0.0f; }
};

} // namespace engine
