/*
 * Keeps a growing pool of template copies and activates the first `count` of them. Awake settles
 * the parent and hides the in-scene template. Show then adds the missing copies and switches each
 * one by its index.
 */
#include "foundation/ui/SceneObjectSpawner.h"

#include "engine/core/TemplateRegistry.h"

#include <algorithm>

namespace Common::GUI {

void SceneObjectSpawner::Awake() {
  BaseTargetViewer<int>::Awake();
  if (!targetParent) {
    targetParent = transform();
  }
  if (templateObject) {
    templateObject->SetActive(false);
  }
}

void SceneObjectSpawner::Show(const int& count) {
  BaseTargetViewer<int>::Show(count);
  // Covers both growing and shrinking: with 5 copies and a count of 2, n is 5, so indexes 2 to 4
  // get deactivated. A negative count deactivates them all.
  int n = std::max(count, static_cast<int>(spawnedObjects.size()));
  if (n <= 0) {
    return;
  }
  // The base name of the copies: the in-scene template's name, else the template's own name.
  std::string baseName = templateObject ? templateObject->GetName() : templateName;
  engine::Transform* parent = targetParent ? targetParent.Get() : transform();
  for (int i = 0; i < n; ++i) {
    if (i < count && i >= static_cast<int>(spawnedObjects.size())) {
      engine::GameObject* copy = engine::TemplateRegistry::Instantiate(templateName, parent->gameObject());
      if (copy == nullptr) {
        return;
      }
      copy->SetName(baseName + std::to_string(i));
      spawnedObjects.emplace_back(copy);
    }
    if (i < static_cast<int>(spawnedObjects.size()) && spawnedObjects[i]) {
      spawnedObjects[i]->SetActive(i < count);
    }
  }
}

} // namespace Common::GUI
