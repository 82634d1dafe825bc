#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {

// One object under a pointer: what was hit and where, in world space.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Vector3 worldPosition{};
  bool IsValid() const { return gameObject.IsAlive(); }
};

} // namespace engine
