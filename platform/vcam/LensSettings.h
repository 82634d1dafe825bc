#pragma once

namespace platform::vcam {

// The lens values a virtual camera hands to the live camera.
struct LensSettings {
  float fieldOfView = 60.0f;
  float orthographicSize = 5.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  bool operator==(const LensSettings&) const = default;
  static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t);
};

} // namespace platform::vcam
