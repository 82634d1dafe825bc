/*
 * Computes the easing curves as pure functions with no shared state, so the same curve and time
 * give the same progress. EaseEvaluate first limits the time, then picks a formula; the bounce and
 * elastic curves go through the helpers above it. In curves are mostly Out curves run backwards,
 * and InOut curves join two half-size pieces at 0.5.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace platform::tween {
namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float BackOvershoot = 1.70158f;

// Four parabolas that meet at height 1. Since n equals d squared, the first reaches 1 at t = 1/d,
// and each added constant restores the height lost on a narrower arc: 0.5 * 0.5 + 0.75 = 1.
// Changing n or d alone opens jumps between the arcs.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) {
    return n * t * t;
  }
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float OutElastic(float t) {
  // The formula at t = 1 gives about 1.0005, so the ends are returned exactly.
  if (t <= 0.0f || t >= 1.0f) {
    return t <= 0.0f ? 0.0f : 1.0f;
  }
  constexpr float period = 2.0f * Pi / 3.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * period) + 1.0f;
}

float InElastic(float t) { return 1.0f - OutElastic(1.0f - t); }

} // namespace

float EaseEvaluate(Ease ease, float t) {
  // Keeps the square roots of the Circ curves real: t = 1.5 would give the root of -1.25.
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
  case Ease::Linear: return t;
  case Ease::InSine: return 1.0f - std::cos(t * Pi / 2.0f);
  case Ease::OutSine: return std::sin(t * Pi / 2.0f);
  case Ease::InOutSine: return -(std::cos(Pi * t) - 1.0f) / 2.0f;
  case Ease::InQuad: return t * t;
  case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
  // Both halves give 0.5 at t = 0.5; at 0.75 the second gives 1 - 0.25 / 2 = 0.875.
  case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
  case Ease::InCubic: return t * t * t;
  case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
  case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
  case Ease::InQuart: return t * t * t * t;
  case Ease::OutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
  case Ease::InOutQuart: return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
  case Ease::InQuint: return t * t * t * t * t;
  case Ease::OutQuint: return 1.0f - std::pow(1.0f - t, 5.0f);
  case Ease::InOutQuint: return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
  // Without the test the curve would start at 2^-10, not 0.
  case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
  case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
  case Ease::InOutExpo:
    if (t <= 0.0f || t >= 1.0f) {
      return t;
    }
    return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
  case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
  case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
  case Ease::InOutCirc:
    return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                    : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
  case Ease::InBack: return (BackOvershoot + 1.0f) * t * t * t - BackOvershoot * t * t;
  case Ease::OutBack: {
    float u = t - 1.0f;
    return 1.0f + (BackOvershoot + 1.0f) * u * u * u + BackOvershoot * u * u;
  }
  case Ease::InOutBack: {
    // The larger overshoot offsets the halving below, so the dip stays near 0.1, as in InBack.
    constexpr float c = BackOvershoot * 1.525f;
    return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                    : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) / 2.0f;
  }
  case Ease::InElastic: return InElastic(t);
  case Ease::OutElastic: return OutElastic(t);
  case Ease::InOutElastic: return t < 0.5f ? InElastic(2.0f * t) / 2.0f : (OutElastic(2.0f * t - 1.0f) + 1.0f) / 2.0f;
  case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
  case Ease::OutBounce: return OutBounce(t);
  case Ease::InOutBounce:
    return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value outside the enumerators, which then plays as Linear.
  return t;
}

} // namespace platform::tween
