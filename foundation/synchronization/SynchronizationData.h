#pragma once

namespace engine {
class Transform;
}

namespace Common::Synchronization {

// A node's local position and rotation as plain numbers.
struct SynchronizationData {
  SynchronizationData() = default;
  explicit SynchronizationData(const engine::Transform& node);

  float PositionX = 0.0f;
  float PositionY = 0.0f;
  float PositionZ = 0.0f;
  float RotationX = 0.0f;
  float RotationY = 0.0f;
  float RotationZ = 0.0f;
  float RotationW = 1.0f;
};

} // namespace Common::Synchronization
