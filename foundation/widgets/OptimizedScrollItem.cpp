/*
 * Switches the listed components and objects of a scroll entry on or off together, skipping
 * references that are empty.
 */
#include "foundation/widgets/OptimizedScrollItem.h"

namespace Marivel {

// Replaces the list without re-enabling what it held, so parts dropped while the entry is hidden
// stay off.
void OptimizedScrollItem::SetComponents(std::vector<engine::Component*> value) {
  components.clear();
  for (engine::Component* component : value) {
    components.emplace_back(component);
  }
}

void OptimizedScrollItem::SetSceneObjects(std::vector<engine::GameObject*> value) {
  sceneObjects.clear();
  for (engine::GameObject* object : value) {
    sceneObjects.emplace_back(object);
  }
}

void OptimizedScrollItem::Awake() { rectTransform = gameObject()->GetComponent<engine::RectTransform>(); }

void OptimizedScrollItem::Enable(bool value) {
  for (auto& component : components) {
    if (component) component->SetEnabled(value);
  }
  for (auto& object : sceneObjects) {
    if (object) object->SetActive(value);
  }
}

} // namespace Marivel
