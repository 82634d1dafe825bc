#pragma once

#include "hud/tutorial/Pointer.h"
#include "platform/tween/Tween.h"

#include <memory>

namespace Marivel::GUI::Tutorial {

// A pointer whose arrow nods towards its target for as long as it is shown.
class AnimationPointer final : public Pointer {
public:
  static constexpr float DEFAULT_AMPLITUDE = 24.0f;
  static constexpr float DEFAULT_TIME = 0.45f;

  void SetArrowAnimation(float amplitude, float seconds) {
    arrowAnimationAmplitude = amplitude;
    arrowAnimationTime = seconds;
  }
  void SetRippleEffect(engine::GameObject* value) { rippleEffect = value; }

  void Show() override;
  void Hide() override;

protected:
  void OnDestroy() override;

private:
  void StopArrow();

  engine::Ref<engine::GameObject> rippleEffect;
  float arrowAnimationAmplitude = DEFAULT_AMPLITUDE;
  float arrowAnimationTime = DEFAULT_TIME;
  std::shared_ptr<platform::tween::Tween> arrowTween;
};

} // namespace Marivel::GUI::Tutorial
