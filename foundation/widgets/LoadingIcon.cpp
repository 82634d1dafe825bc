/*
 * Keeps one rotation tween for the spinner: Awake builds it, Animate restarts it, StopAnimating
 * and OnDisable pause it, and OnDestroy kills it.
 */
#include "foundation/widgets/LoadingIcon.h"

#include "platform/tween/TransformTweens.h"

namespace Marivel {

namespace tw = platform::tween;

void LoadingIcon::Awake() {
  if (!animationObject) {
    return;
  }
  engine::Transform* spinner = animationObject->transform();
  // cycleDuration is read only here, so a later SetCycleDuration leaves this tween unchanged.
  // FastBeyond360 allows the full turn, whose end angle looks the same as its start.
  rotatingTweener =
      tw::TransformTweens::RotateLocal(spinner, spinner->LocalEulerAngles() + engine::Vector3{0.0f, 0.0f, 360.0f},
                                       cycleDuration, tw::RotateMode::FastBeyond360);
  // Linear easing keeps the speed even where one loop meets the next, and without auto-kill the
  // tween stays available for Restart.
  rotatingTweener->SetEase(tw::Ease::Linear).SetLoops(-1, tw::LoopType::Restart).SetAutoKill(tw::AutoKill::No);
}

void LoadingIcon::Animate() {
  if (rotatingTweener != nullptr) {
    rotatingTweener->Restart();
  }
  if (animationObject) {
    animationObject->SetActive(true);
  }
}

void LoadingIcon::StopAnimating() {
  if (rotatingTweener != nullptr) {
    rotatingTweener->Pause();
  }
  if (animationObject) {
    animationObject->SetActive(false);
  }
}

void LoadingIcon::OnDisable() {
  if (rotatingTweener != nullptr) {
    rotatingTweener->Pause();
  }
}

void LoadingIcon::OnDestroy() {
  if (rotatingTweener != nullptr) {
    rotatingTweener->Kill();
  }
}

} // namespace Marivel
