/*
 * Converts between a transform's local pose and world space by walking up the parents on each
 * call. No world values are cached, so moving a parent shows at once in its children, and each
 * world query costs a step per ancestor.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <cmath>

namespace engine {

Transform* Transform::ParentTransform() const {
  GameObject* object = gameObject();
  if (object == nullptr || object->Parent() == nullptr) {
    return nullptr;
  }
  return object->Parent()->transform();
}

Vector3 Transform::Position() const {
  const Transform* parentTransform = ParentTransform();
  return parentTransform != nullptr ? parentTransform->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* parentTransform = ParentTransform();
  // Goes through the virtual SetLocalPosition, so a derived transform can react to the move.
  SetLocalPosition(parentTransform != nullptr ? parentTransform->InverseTransformPoint(world) : world);
}

Quaternion Transform::Rotation() const {
  const Transform* parentTransform = ParentTransform();
  return parentTransform != nullptr ? parentTransform->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
  const Transform* parentTransform = ParentTransform();
  localRotation = parentTransform != nullptr ? Quaternion::Inverse(parentTransform->Rotation()) * world : world;
}

Vector3 Transform::LossyScale() const {
  const Transform* parentTransform = ParentTransform();
  return parentTransform != nullptr ? Vector3::Scale(parentTransform->LossyScale(), localScale) : localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, then rotation, then offset; InverseTransformPoint undoes them in the opposite order,
  // starting from the outermost ancestor.
  Vector3 p = localRotation * Vector3::Scale(local, localScale) + localPosition;
  const Transform* parentTransform = ParentTransform();
  return parentTransform != nullptr ? parentTransform->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* parentTransform = ParentTransform();
  Vector3 p = parentTransform != nullptr ? parentTransform->InverseTransformPoint(world) : world;
  p = Quaternion::Inverse(localRotation) * (p - localPosition);
  // An axis scaled to almost zero has no inverse; it gives 0 rather than infinity.
  auto safeDiv = [](float v, float s) { return std::fabs(s) > 1e-8f ? v / s : 0.0f; };
  return {safeDiv(p.x, localScale.x), safeDiv(p.y, localScale.y), safeDiv(p.z, localScale.z)};
}

void Transform::LookAt2D(Vector3 target) {
  Vector3 direction = target - Position();
  // The up axis already stands at 90 degrees, hence the subtraction: a target straight above gives
  // 90 - 90 = 0, one to the right 0 - 90 = -90.
  float degrees = std::atan2(direction.y, direction.x) * 57.29577951308232f - 90.0f;
  SetRotation(Quaternion::Euler(0.0f, 0.0f, degrees));
}

void Transform::TakePoseFrom(const Transform& other) {
  localPosition = other.localPosition;
  localRotation = other.localRotation;
  localScale = other.localScale;
}

} // namespace engine
