/*
 * Lends out a scene's roots as raw pointers while the scene keeps ownership.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

// Defined here because deleting the roots needs the full GameObject type.
Scene::~Scene() = default;

GameObject* Scene::GetRoot(int index) const {
  if (index < 0 || index >= RootCount()) {
    return nullptr;
  }
  return roots[static_cast<std::size_t>(index)].get();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots.size());
  for (const auto& root : roots) {
    out.push_back(root.get());
  }
  return out;
}

} // namespace engine
