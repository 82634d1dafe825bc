/*
 * Measures, places and searches scene nodes, keeping no state between calls. The measuring calls
 * work on world positions, and their node overloads reduce to the point ones. The placement calls
 * that take Euler angles convert them and go through the quaternion forms, which the resets use
 * too. The searches walk game objects, because the child lists are read there, and hand back the
 * matching transforms.
 */
#include "foundation/helpers/TransformExtensions.h"

#include "engine/core/GameObject.h"

#include <cmath>
#include <deque>
#include <numbers>

namespace Common::Extensions {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

float Length(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

void SetCoordinate(Transform& self, int axis, float value, Space space) {
  // The whole position is read, changed on one axis and written back in the same space, so the
  // other two coordinates keep their values in that space.
  Vector3 position = space == Space::Self ? self.LocalPosition() : self.Position();
  (axis == 0 ? position.x : axis == 1 ? position.y : position.z) = value;
  if (space == Space::Self) {
    self.SetLocalPosition(position);
  } else if (space == Space::World) {
    self.SetPosition(position);
  }
}

} // namespace

float TransformExtensions::GetDistanceTo(const Transform& self, const Transform& other) {
  return GetDistanceTo(self, other.Position());
}

float TransformExtensions::GetDistanceTo(const Transform& self, Vector3 point) {
  return Length(point - self.Position());
}

Vector3 TransformExtensions::GetDirectionTo(const Transform& self, const Transform& other) {
  return GetDirectionTo(self, other.Position());
}

Vector3 TransformExtensions::GetDirectionTo(const Transform& self, Vector3 point) {
  Vector3 delta = point - self.Position();
  float length = Length(delta);
  // Coincident points have no direction; the zero vector is returned instead of dividing by zero,
  // so a caller can't count on unit length.
  return length > 0.0f ? Vector3{delta.x / length, delta.y / length, delta.z / length} : Vector3{};
}

bool TransformExtensions::CheckSideTo(const Transform& self, Vector3 localDirection, const Transform& other) {
  return CheckSideTo(self, localDirection, other.Position());
}

bool TransformExtensions::CheckSideTo(const Transform& self, Vector3 localDirection, Vector3 point) {
  // Only the sign matters, so neither vector is normalized. With an unrotated node and direction
  // (0, 0, 1), a point 5 units behind gives -5 and false; a point exactly sideways, or at the node
  // itself, gives 0 and true.
  return Dot(self.Rotation() * localDirection, point - self.Position()) >= 0.0f;
}

void TransformExtensions::SetGlobal(Transform& self, Vector3 position, Quaternion rotation, Vector3 scale) {
  self.SetPosition(position);
  self.SetRotation(rotation);
  // Position and rotation are world values, but the scale is written as the local one, so a scaled
  // parent still affects the final size.
  self.SetLocalScale(scale);
}

void TransformExtensions::SetGlobal(Transform& self, Vector3 position, Vector3 euler, Vector3 scale) {
  SetGlobal(self, position, Quaternion::Euler(euler), scale);
}

void TransformExtensions::SetLocal(Transform& self, Vector3 position, Quaternion rotation, Vector3 scale) {
  self.SetLocalPosition(position);
  self.SetLocalRotation(rotation);
  self.SetLocalScale(scale);
}

void TransformExtensions::SetLocal(Transform& self, Vector3 position, Vector3 euler, Vector3 scale) {
  SetLocal(self, position, Quaternion::Euler(euler), scale);
}

void TransformExtensions::ResetLocal(Transform& self) {
  SetLocal(self, Vector3{}, Quaternion{}, Vector3{1.0f, 1.0f, 1.0f});
}

void TransformExtensions::ResetGlobal(Transform& self) {
  SetGlobal(self, Vector3{}, Quaternion{}, Vector3{1.0f, 1.0f, 1.0f});
}

void TransformExtensions::SetPosition_X(Transform& self, float value, Space space) {
  SetCoordinate(self, 0, value, space);
}
void TransformExtensions::SetPosition_Y(Transform& self, float value, Space space) {
  SetCoordinate(self, 1, value, space);
}
void TransformExtensions::SetPosition_Z(Transform& self, float value, Space space) {
  SetCoordinate(self, 2, value, space);
}

std::vector<Transform*> TransformExtensions::AllChilrensRecursive(const Transform& self) {
  std::vector<Transform*> result;
  // Taking from the front and appending at the back gives the level order: for children B and C,
  // with D under B, the result is B, C, D. The start node is queued but never added to the result.
  std::deque<const engine::GameObject*> pending{self.gameObject()};
  while (!pending.empty()) {
    const engine::GameObject* node = pending.front();
    pending.pop_front();
    for (int i = 0; i < node->ChildCount(); ++i) {
      engine::GameObject* child = node->GetChild(i);
      result.push_back(child->transform());
      pending.push_back(child);
    }
  }
  return result;
}

Transform* TransformExtensions::FindChildRecursive(const Transform& self, std::string_view name) {
  const engine::GameObject* node = self.gameObject();
  for (int i = 0; i < node->ChildCount(); ++i) {
    engine::GameObject* child = node->GetChild(i);
    // Names are compared whole, and a match deep under the first child wins over a direct child
    // that comes later.
    if (child->GetName() == name) {
      return child->transform();
    }
    if (Transform* found = FindChildRecursive(*child->transform(), name)) {
      return found;
    }
  }
  return nullptr;
}

void TransformExtensions::LookAt2D(Transform& self, Vector3 worldPoint) {
  Vector3 direction = GetDirectionTo(self, worldPoint);
  // atan2 measures from the X axis, so taking off 90 degrees aims the node's Y axis at the point:
  // a target straight above gives 0, one to the right gives -90. Depth doesn't change the angle,
  // and a target at the node's own position also gives -90.
  float degrees = std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float> - 90.0f;
  self.SetRotation(Quaternion::Euler(Vector3{0.0f, 0.0f, degrees}));
}

} // namespace Common::Extensions
