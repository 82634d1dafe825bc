/*
 * Slides the pointer's arrow back and forth between a point down and left of its target and the
 * target itself. Show starts one endless tween, and both Hide and OnDestroy end it through
 * StopArrow.
 */
#include "hud/tutorial/AnimationPointer.h"

#include "engine/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Marivel::GUI::Tutorial {

void AnimationPointer::Show() {
  Pointer::Show();
  // Kill the earlier tween first, so that showing twice never leaves two of them moving the same
  // arrow.
  StopArrow();
  engine::Image* image = Gfx();
  engine::RectTransform* arrow =
      image != nullptr ? image->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  if (arrow == nullptr) {
    return;
  }
  arrow->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
  engine::Ref<engine::RectTransform> target(arrow);
  // The target value is zero, the arrow's resting place. With the default amplitude of 24 it
  // swings between (-24, -24) and (0, 0).
  auto tween = platform::tween::Tweens::To<engine::Vector2>(
      [target] { return target.Get() != nullptr ? target->AnchoredPosition() : engine::Vector2(); },
      [target](engine::Vector2 value) {
        if (engine::RectTransform* rect = target.Get()) {
          rect->SetAnchoredPosition(value);
        }
      },
      engine::Vector2(0.0f, 0.0f), arrowAnimationTime);
  // From the far point back onto the target, and again, endlessly.
  arrow->SetAnchoredPosition(engine::Vector2(-arrowAnimationAmplitude, -arrowAnimationAmplitude));
  tween->SetEase(platform::tween::Ease::InQuad).SetLoops(-1, platform::tween::LoopType::Yoyo).SetTarget(arrow);
  arrowTween = tween;
}

void AnimationPointer::Hide() {
  StopArrow();
  Pointer::Hide();
}

void AnimationPointer::StopArrow() {
  if (arrowTween != nullptr) {
    arrowTween->Kill();
    arrowTween = nullptr;
  }
}

void AnimationPointer::OnDestroy() { StopArrow(); }

} // namespace Marivel::GUI::Tutorial
