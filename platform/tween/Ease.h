#pragma once

namespace platform::tween {

// Easing curves: t in [0, 1] maps to a progress that starts at 0 and ends at 1 (Back and Elastic
// overshoot on the way). OutQuad is the default of every tween.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr Ease DefaultEase = Ease::OutQuad;

// Progress at time fraction t (clamped to [0, 1]).
float EaseEvaluate(Ease ease, float t);

} // namespace platform::tween
