#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <vector>

namespace Marivel::Testing {

// The first component of its type in any loaded scene, or null.
template <typename T>
T* FindInLoadedScenes(engine::IncludeInactive inactive) {
  T* found = nullptr;
  engine::SceneManager::ForEachLoadedRoot([&found, inactive](engine::GameObject* root) {
    if (found == nullptr) {
      found = root->GetComponentInChildren<T>(inactive);
    }
  });
  return found;
}

// Every component of its type in the loaded scenes, scene by scene.
template <typename T>
std::vector<T*> FindAllInLoadedScenes(engine::IncludeInactive inactive) {
  std::vector<T*> found;
  engine::SceneManager::ForEachLoadedRoot(
      [&found, inactive](engine::GameObject* root) { root->GetComponentsInChildren<T>(found, inactive); });
  return found;
}

} // namespace Marivel::Testing
