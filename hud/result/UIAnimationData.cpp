/*
 * Builds a tween from values set in the scene; the destination is read from the target when Move
 * is called, so moving the target later does not bend the path.
 */
#include "hud/result/UIAnimationData.h"

#include "engine/core/Debug.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Marivel::GUI {

namespace tw = platform::tween;

tw::SequencePtr UIAnimationData::Move() const {
  engine::RectTransform* object = objectToMove.Get();
  engine::RectTransform* target = targetObject.Get();
  if (object == nullptr || target == nullptr) {
    engine::Debug::LogWarning("UIAnimationData: a post-match step without its element or its target is skipped");
    return nullptr;
  }
  object->SetPivotKeepingRect(targetPivot);
  // The wanted scale has two components, so the element's own z is carried over unchanged.
  const engine::Vector3 scale{targetScale.x, targetScale.y, object->LocalScale().z};
  tw::SequencePtr sequence = tw::Tweens::CreateSequence();
  sequence->SetTarget(object);
  sequence->Append(tw::TransformTweens::Move(object, target->Position(), duration));
  // Join starts the scale together with the move; a second Append would make a 1 second step last
  // 2.
  sequence->Join(tw::TransformTweens::Scale(object, scale, duration));
  return sequence;
}

} // namespace Marivel::GUI
