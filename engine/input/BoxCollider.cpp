/*
 * Tests rays against the box and keeps the shared list of enabled colliders, which OnEnable and
 * OnDisable maintain. The ray is cut against the box's three pairs of faces in local space, where
 * the box is axis-aligned, so the object's rotation needs no special handling.
 */
#include "engine/input/BoxCollider.h"

#include "engine/core/StaticResets.h"
#include "engine/core/Transform.h"
#include "engine/input/TriggerOverlaps.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

std::optional<float> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
  const Transform* t = transform();
  // Into the box's local space; a point along the local ray maps back to the same world point.
  Vector3 origin = t->InverseTransformPoint(ray.origin);
  Vector3 ahead = t->InverseTransformPoint(ray.origin + ray.direction);
  Vector3 direction = ahead - origin;
  Vector3 half = size * 0.5f;
  Vector3 min = center - half;
  Vector3 max = center + half;
  // Starting at 0 rules out boxes behind the ray, and a ray that starts inside the box gives
  // distance 0.
  float enter = 0.0f;
  float exit = std::numeric_limits<float>::max();
  const float o[3] = {origin.x, origin.y, origin.z};
  const float d[3] = {direction.x, direction.y, direction.z};
  const float lo[3] = {min.x, min.y, min.z};
  const float hi[3] = {max.x, max.y, max.z};
  for (int axis = 0; axis < 3; ++axis) {
    if (std::fabs(d[axis]) < 1e-8f) {
      if (o[axis] < lo[axis] || o[axis] > hi[axis]) {
        return std::nullopt;
      }
      continue;
    }
    // Distances to the two faces: from -5 along +1, a box from -0.5 to 0.5 gives 4.5 and 5.5. The
    // ray hits as long as the latest entry is not past the earliest exit.
    float a = (lo[axis] - o[axis]) / d[axis];
    float b = (hi[axis] - o[axis]) / d[axis];
    enter = std::max(enter, std::min(a, b));
    exit = std::min(exit, std::max(a, b));
    if (enter > exit) {
      return std::nullopt;
    }
  }
  // `direction` is one world unit long in world space, so the parameter is a world distance.
  if (enter > maxDistance) {
    return std::nullopt;
  }
  return enter;
}

void BoxCollider::SetIsTrigger(bool value) {
  isTrigger = value;
  // A disabled box is left to OnEnable, which makes the same call.
  if (isTrigger && IsActiveAndEnabled()) {
    TriggerOverlaps::Watch();
  }
}

void BoxCollider::OnEnable() {
  if (isTrigger) {
    TriggerOverlaps::Watch();
  }
  if (std::find(colliders.begin(), colliders.end(), this) == colliders.end()) {
    colliders.push_back(this);
  }
}

void BoxCollider::OnDisable() { std::erase(colliders, this); }

static const bool registered = StaticResets::Register("BoxCollider", [] { BoxCollider::ResetRegistry(); });

} // namespace engine
