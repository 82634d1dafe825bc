/*
 * Mixes two camera states for a blend: position and lens linearly, rotation through Slerp.
 */
#include "platform/vcam/CameraState.h"

#include <cmath>

namespace platform::vcam {
namespace {

engine::Quaternion Slerp(engine::Quaternion a, engine::Quaternion b, float t) {
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // A quaternion and its negative are the same rotation; flipping one makes the blend take the
  // shorter arc.
  if (dot < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    dot = -dot;
  }
  float wa = 1.0f - t;
  float wb = t;
  // Nearly equal rotations keep the linear weights, since the sine would approach zero as a
  // divisor. For a 90 degree turn at t 0.5, the angle is 45 degrees and both weights are about
  // 0.541.
  if (dot < 0.9995f) {
    const float angle = std::acos(dot);
    const float s = std::sin(angle);
    wa = std::sin((1.0f - t) * angle) / s;
    wb = std::sin(t * angle) / s;
  }
  engine::Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
  // Linear weights shorten the result, so it is brought back to unit length; a near-zero one
  // becomes the default quaternion.
  const float m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  return m > 1e-6f ? engine::Quaternion{q.x / m, q.y / m, q.z / m, q.w / m} : engine::Quaternion{};
}

float Mix(float a, float b, float t) { return a + (b - a) * t; }

} // namespace

LensSettings LensSettings::Lerp(const LensSettings& a, const LensSettings& b, float t) {
  return {Mix(a.fieldOfView, b.fieldOfView, t), Mix(a.orthographicSize, b.orthographicSize, t),
          Mix(a.nearClipPlane, b.nearClipPlane, t), Mix(a.farClipPlane, b.farClipPlane, t)};
}

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
  return {engine::Vector3::Lerp(a.position, b.position, t), Slerp(a.rotation, b.rotation, t),
          LensSettings::Lerp(a.lens, b.lens, t)};
}

} // namespace platform::vcam
