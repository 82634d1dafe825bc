#pragma once

#include "engine/core/Transform.h"

#include <string_view>

namespace Marivel {

class TransformExtension {
public:
  TransformExtension() = delete;
  // Direct children (or a '/' path) first, then each child's subtree in index order.
  static engine::Transform* FindChildByRecursive(const engine::Transform& parent, std::string_view name);
};

} // namespace Marivel
