#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "platform/vcam/LensSettings.h"

namespace platform::vcam {

// Where a camera is and how it sees: what a virtual camera offers and the brain outputs.
struct CameraState {
  engine::Vector3 position{};
  engine::Quaternion rotation{};
  LensSettings lens{};

  // Position and lens linearly, rotation along the shorter arc.
  static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

} // namespace platform::vcam
