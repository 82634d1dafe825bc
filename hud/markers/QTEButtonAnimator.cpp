/*
 * Moves a canvas group sideways while fading it, both over the same time. PlayAnimation first goes
 * through ResetAnimations, so a replay starts from the rest pose and not from wherever an
 * interrupted run left the group.
 */
#include "hud/markers/QTEButtonAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "hud/markers/MarkerTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Marivel::GUI::QTEMarkers {

void QTEButtonAnimator::ResetAnimations() {
  if (!canvasGroup) {
    return;
  }
  // The kills come before the writes below, since a tween still running would overwrite the rest
  // pose.
  platform::tween::Tweens::Kill(canvasGroup.Get());
  platform::tween::Tweens::Kill(canvasGroup->transform());
  if (auto* rect = dynamic_cast<engine::RectTransform*>(canvasGroup->transform())) {
    rect->SetAnchoredPosition({0.0f, 0.0f});
  }
  canvasGroup->SetAlpha(1.0f);
}

platform::tween::TweenPtr QTEButtonAnimator::PlayAnimation(float value, bool from) {
  ResetAnimations();
  if (!canvasGroup) {
    return nullptr;
  }
  auto move = platform::tween::TransformTweens::MoveLocalX(canvasGroup->transform(), value, ANIMATION_TIME);
  auto fade = MarkerTweens::Fade(canvasGroup.Get(), 0.0f, ANIMATION_TIME);
  if (from) {
    move->From();
    fade->From();
  }
  return fade;
}

} // namespace Marivel::GUI::QTEMarkers
