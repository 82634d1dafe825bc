/*
 * Blends two poses by a fraction, with plain interpolation for positions and a normalized blend
 * for rotations. Fractions outside the range hold the nearer end instead of extrapolating, which
 * MovementInterpolation relies on when its playback moment precedes the oldest state.
 */
#include "foundation/synchronization/TransformInterpolation.h"

#include <algorithm>
#include <cmath>

namespace Common::Synchronization {

engine::Vector3 TransformInterpolation::InterpolatePosition(engine::Vector3 current, engine::Vector3 target,
                                                            float delta) {
  return engine::Vector3::Lerp(current, target, std::clamp(delta, 0.0f, 1.0f));
}

engine::Quaternion TransformInterpolation::InterpolateRotation(engine::Quaternion current, engine::Quaternion target,
                                                               float delta) {
  const float t = std::clamp(delta, 0.0f, 1.0f);
  const float dot = current.x * target.x + current.y * target.y + current.z * target.z + current.w * target.w;
  // q and -q are the same rotation: blend towards the one on the near side.
  const float sign = dot < 0.0f ? -1.0f : 1.0f;
  // With current (0, 0, 0, 1) and target (0, 0, 0, -1) the sign flips the target, so the blend
  // stays at current instead of passing through zero.
  engine::Quaternion blended{
      current.x + (sign * target.x - current.x) * t, current.y + (sign * target.y - current.y) * t,
      current.z + (sign * target.z - current.z) * t, current.w + (sign * target.w - current.w) * t};
  const float length =
      std::sqrt(blended.x * blended.x + blended.y * blended.y + blended.z * blended.z + blended.w * blended.w);
  // Unit inputs never get this short after the sign choice; this catches near-zero quaternions,
  // whose division would give unusable values.
  if (length < 1e-6f) {
    return target;
  }
  return {blended.x / length, blended.y / length, blended.z / length, blended.w / length};
}

} // namespace Common::Synchronization
