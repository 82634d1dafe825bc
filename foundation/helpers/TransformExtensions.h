#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string_view>
#include <vector>

namespace Common::Extensions {

// Which position a single-coordinate write replaces.
enum class Space { Self, World };

// Placement and hierarchy searches over scene nodes. A null node is the caller's fault.
class TransformExtensions {
public:
  TransformExtensions() = delete;

  static float GetDistanceTo(const engine::Transform& self, const engine::Transform& other);
  static float GetDistanceTo(const engine::Transform& self, engine::Vector3 point);
  static engine::Vector3 GetDirectionTo(const engine::Transform& self, const engine::Transform& other);
  static engine::Vector3 GetDirectionTo(const engine::Transform& self, engine::Vector3 point);
  // True when the world form of `localDirection` does not point away from the target.
  static bool CheckSideTo(const engine::Transform& self, engine::Vector3 localDirection,
                          const engine::Transform& other);
  static bool CheckSideTo(const engine::Transform& self, engine::Vector3 localDirection, engine::Vector3 point);

  static void SetGlobal(engine::Transform& self, engine::Vector3 position, engine::Quaternion rotation,
                        engine::Vector3 scale);
  static void SetGlobal(engine::Transform& self, engine::Vector3 position, engine::Vector3 euler,
                        engine::Vector3 scale);
  static void SetLocal(engine::Transform& self, engine::Vector3 position, engine::Quaternion rotation,
                       engine::Vector3 scale);
  static void SetLocal(engine::Transform& self, engine::Vector3 position, engine::Vector3 euler, engine::Vector3 scale);
  static void ResetLocal(engine::Transform& self);
  static void ResetGlobal(engine::Transform& self);

  static void SetPosition_X(engine::Transform& self, float value, Space space);
  static void SetPosition_Y(engine::Transform& self, float value, Space space);
  static void SetPosition_Z(engine::Transform& self, float value, Space space);

  // Every descendant, level by level (children in index order), the node itself excluded.
  static std::vector<engine::Transform*> AllChilrensRecursive(const engine::Transform& self);
  // Depth-first pre-order: a child's whole subtree is searched before its next sibling.
  static engine::Transform* FindChildRecursive(const engine::Transform& self, std::string_view name);
  static void LookAt2D(engine::Transform& self, engine::Vector3 worldPoint);
};

} // namespace Common::Extensions
