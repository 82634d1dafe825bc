#pragma once

namespace platform::vcam {

enum class BlendStyle { Cut, EaseInOut };

// How the brain moves from one live virtual camera to the next.
struct CameraBlendDefinition {
  BlendStyle style = BlendStyle::EaseInOut;
  float time = 2.0f;

  bool IsCut() const { return style == BlendStyle::Cut || !(time > 0.0f); }
  // Share of the new camera after `elapsed` seconds: 0 at the start, 1 at the end, eased in and
  // out (smoothstep) between.
  float Weight(float elapsed) const {
    if (IsCut() || elapsed >= time) {
      return 1.0f;
    }
    const float x = elapsed <= 0.0f ? 0.0f : elapsed / time;
    return x * x * (3.0f - 2.0f * x);
  }
};

} // namespace platform::vcam
