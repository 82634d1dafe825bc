#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Position, rotation and scale of a game object relative to its parent. Every object has exactly
// one; a RectTransform takes its place on UI objects.
class Transform : public Component {
public:
  Transform() = default;

  Vector3 LocalPosition() const { return localPosition; }
  virtual void SetLocalPosition(Vector3 value) { localPosition = value; }
  Quaternion LocalRotation() const { return localRotation; }
  void SetLocalRotation(Quaternion value) { localRotation = value; }
  Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { localRotation = Quaternion::Euler(degrees); }
  Vector3 LocalScale() const { return localScale; }
  void SetLocalScale(Vector3 value) { localScale = value; }

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Quaternion Rotation() const;
  void SetRotation(Quaternion world);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // World scale, ignoring any skew rotations may bring.
  Vector3 LossyScale() const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(Rotation()) * world; }

  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  Vector3 Left() const { return Rotation() * Vector3::Left(); }

  void Translate(Vector3 delta) { SetPosition(Position() + delta); }
  // Turns about the object's own axis by `degrees`.
  void Rotate(Vector3 axis, float degrees) { localRotation = localRotation * Quaternion::AngleAxis(degrees, axis); }
  // Turns the object in the screen plane so its up axis points at `target`.
  void LookAt2D(Vector3 target);

  Transform* ParentTransform() const;

  // Copies the local pose when this transform replaces another one on the same object.
  virtual void TakePoseFrom(const Transform& other);

  // Told by GameObject after the object moved under another parent, and after a child was added,
  // removed or reordered. UI rectangles re-place themselves and raise their hooks from here.
  virtual void OnParentChanged() {}
  virtual void OnChildrenChanged() {}

protected:
  Vector3 localPosition{};
  Quaternion localRotation{};
  Vector3 localScale{1.0f, 1.0f, 1.0f};
};

} // namespace engine
