#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A half-line from an origin along a unit direction.
struct Ray {
  Vector3 origin{};
  Vector3 direction{0.0f, 0.0f, 1.0f};

  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
