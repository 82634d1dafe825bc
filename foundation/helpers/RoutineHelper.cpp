/*
 * Finds the routine host anew on each request, with no cached pointer, and creates it when the
 * search comes back empty.
 */
#include "foundation/helpers/RoutineHelper.h"

#include "engine/core/GameObject.h"

namespace Marivel {

RoutineHelper* RoutineHelper::Instance() {
  if (auto* found = engine::GameObject::FindObjectOfType<RoutineHelper>()) {
    return found;
  }
  return engine::GameObject::Create("RoutineHelper")->AddComponent<RoutineHelper>();
}

void RoutineHelper::Awake() {
  engine::GameObject* object = gameObject();
  // Only a root object is marked to survive scene loads; a parented one is left as it is.
  if (object->Parent() == nullptr) {
    engine::GameObject::DontDestroyOnLoad(object);
  }
  object->SetName("[RoutineHelper]");
}

} // namespace Marivel
