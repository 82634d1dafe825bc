#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Common::Synchronization {

// Interpolation of positions and rotations with the fraction clamped to [0, 1].
class TransformInterpolation {
public:
  TransformInterpolation() = delete;

  static engine::Vector3 InterpolatePosition(engine::Vector3 current, engine::Vector3 target, float delta);
  // Normalized linear interpolation along the shorter way between the two rotations.
  static engine::Quaternion InterpolateRotation(engine::Quaternion current, engine::Quaternion target, float delta);
};

} // namespace Common::Synchronization
