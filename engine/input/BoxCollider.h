#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"

#include <optional>
#include <vector>

namespace engine {

// An axis-aligned box in its object's local space, for pointer presses on world objects. There is
// no physics: the box is hit by rays, and a trigger box is told of the boxes that come to overlap
// it (TriggerOverlaps).
class BoxCollider : public Component {
public:
  Vector3 Center() const { return center; }
  void SetCenter(Vector3 value) { center = value; }
  Vector3 Size() const { return size; }
  void SetSize(Vector3 value) { size = value; }
  bool IsTrigger() const { return isTrigger; }
  void SetIsTrigger(bool value);

  // Distance along the ray (in world units) to where it enters the box, if it does.
  std::optional<float> Raycast(const Ray& ray, float maxDistance) const;

  static const std::vector<BoxCollider*>& AllColliders() { return colliders; }
  static void ResetRegistry() { colliders.clear(); }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Vector3 center{};
  Vector3 size{1.0f, 1.0f, 1.0f};
  bool isTrigger = false;

  static inline std::vector<BoxCollider*> colliders{};
};

} // namespace engine
