#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "platform/tween/Tweener.h"

namespace Marivel {

// The busy spinner: one full turn per cycle, endlessly, while animating.
class LoadingIcon : public engine::Component {
public:
  void SetAnimationObject(engine::GameObject* value) { animationObject = value; }
  void SetCycleDuration(float seconds) { cycleDuration = seconds; }
  // Restarts the turn from angle 0 and shows the spinner.
  void Animate();
  void StopAnimating();

protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  float cycleDuration = 1.0f;
  engine::Ref<engine::GameObject> animationObject;
  platform::tween::TweenerPtr<engine::Vector3> rotatingTweener;
};

} // namespace Marivel
