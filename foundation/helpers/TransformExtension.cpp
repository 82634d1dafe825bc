/*
 * Searches a hierarchy by name, trying FindChild at each node before descending, so a direct child
 * wins over a deeper match under an earlier sibling.
 */
#include "foundation/helpers/TransformExtension.h"

#include "engine/core/GameObject.h"

namespace Marivel {

engine::Transform* TransformExtension::FindChildByRecursive(const engine::Transform& parent, std::string_view name) {
  const engine::GameObject* node = parent.gameObject();
  // This lookup repeats at each level, so a path may also match relative to a descendant.
  if (engine::GameObject* direct = node->FindChild(name)) {
    return direct->transform();
  }
  for (int i = 0; i < node->ChildCount(); ++i) {
    if (engine::Transform* found = FindChildByRecursive(*node->GetChild(i)->transform(), name)) {
      return found;
    }
  }
  return nullptr;
}

} // namespace Marivel
