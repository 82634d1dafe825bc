#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"

namespace Marivel::GUI {

// One step of the post-match animations, set in the scene: an element travels to a target's
// place and takes a new scale.
struct UIAnimationData {
  float duration = 1.0f;
  engine::Vector2 targetScale{1.0f, 1.0f};
  engine::Vector2 targetPivot{0.5f, 0.5f};
  engine::Ref<engine::RectTransform> objectToMove;
  // Its world position is the destination.
  engine::Ref<engine::RectTransform> targetObject;

  void SetObjectToMove(engine::RectTransform* rect) { objectToMove = rect; }
  // Sets the pivot without a jump on screen, then moves to the target and scales together over
  // `duration`. Null (logged) when the element or the target is missing.
  platform::tween::SequencePtr Move() const;
};

} // namespace Marivel::GUI
