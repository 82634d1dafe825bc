#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Common::Synchronization {

// One received sample of a remote object's movement.
struct InterpolationState {
  float Timestamp = 0.0f;
  engine::Vector3 Position{};
  engine::Quaternion BodyRotation{};
};

} // namespace Common::Synchronization
