/*
 * Copies a node's local pose, relative to its parent, into seven separate floats; it is a
 * snapshot, so later movement of the node does not change it.
 */
#include "foundation/synchronization/SynchronizationData.h"

#include "engine/core/Transform.h"

namespace Common::Synchronization {

SynchronizationData::SynchronizationData(const engine::Transform& node) {
  const engine::Vector3 position = node.LocalPosition();
  const engine::Quaternion rotation = node.LocalRotation();
  PositionX = position.x;
  PositionY = position.y;
  PositionZ = position.z;
  RotationX = rotation.x;
  RotationY = rotation.y;
  RotationZ = rotation.z;
  RotationW = rotation.w;
}

} // namespace Common::Synchronization
