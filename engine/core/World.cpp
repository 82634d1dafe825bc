/*
 * Drives the component life cycle: Awake and OnEnable when a tree becomes active, Start once, then
 * Update and LateUpdate, and OnDisable and OnDestroy at the end. The flags awoken, live, started
 * and destroyed record how far a component has come, and they are set before the matching hook so
 * that a hook calling back in here does not run twice. The component list is walked by index while
 * hooks change it, so Unregister leaves a hole that Compact closes later.
 */
#include "engine/core/World.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Invoke.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/StaticResets.h"

#include <algorithm>

namespace engine {

void World::Register(Component* component) {
  component->worldIndex = static_cast<int>(components.size());
  components.push_back(component);
}

// Empties the slot instead of erasing it, so the other indexes stay right and a RunUpdates loop
// under way skips nobody. The slot must still hold this component, or the list is left alone.
void World::Unregister(Component* component) {
  int index = component->worldIndex;
  if (index >= 0 && index < static_cast<int>(components.size()) &&
      components[static_cast<std::size_t>(index)] == component) {
    components[static_cast<std::size_t>(index)] = nullptr;
    needsCompact = true;
  }
  component->worldIndex = -1;
}

// Closes the holes in one pass and keeps the order, which is also the update order: {A, null, B}
// becomes {A, B} and B's worldIndex goes from 2 to 1.
void World::Compact() {
  if (!needsCompact) {
    return;
  }
  std::size_t out = 0;
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (components[i] != nullptr) {
      components[i]->worldIndex = static_cast<int>(out);
      components[out++] = components[i];
    }
  }
  components.resize(out);
  needsCompact = false;
}

void World::WakeAndEnable(Component* component) {
  GameObject* owner = component->gameObject();
  if (component->destroyed || owner == nullptr || !owner->ActiveInHierarchy()) {
    return;
  }
  if (!component->awoken) {
    component->awoken = true;
    SafeInvoke("Awake", [component] { component->Awake(); });
  }
  // Awake may have switched the object off or the component off.
  if (component->enabled && !component->live && owner->ActiveInHierarchy() && !component->destroyed) {
    component->live = true;
    SafeInvoke("OnEnable", [component] { component->OnEnable(); });
  }
}

void World::Disable(Component* component) {
  if (!component->live) {
    return;
  }
  component->live = false;
  SafeInvoke("OnDisable", [component] { component->OnDisable(); });
}

void World::ActivateTree(GameObject* root) {
  if (!root->ActiveInHierarchy()) {
    return;
  }
  // Index loops: a wake may add components or children.
  for (std::size_t i = 0; i < root->components.size(); ++i) {
    WakeAndEnable(root->components[i].get());
  }
  for (std::size_t i = 0; i < root->children.size(); ++i) {
    ActivateTree(root->children[i].get());
  }
}

void World::DeactivateTree(GameObject* root) {
  // Call this after the object was switched off: a root that still counts as active is left
  // untouched.
  if (root->ActiveInHierarchy()) {
    return;
  }
  for (std::size_t i = 0; i < root->components.size(); ++i) {
    Component* component = root->components[i].get();
    // Routines are stopped even for a component that was not live, for which Disable does nothing.
    RoutineRunner::StopAllFor(component);
    Disable(component);
  }
  for (std::size_t i = 0; i < root->children.size(); ++i) {
    DeactivateTree(root->children[i].get());
  }
}

void World::QueueDestroy(Object* object) {
  if (object == nullptr || object->destroyPending) {
    return;
  }
  object->destroyPending = true;
  pendingDestroy.push_back(object);
}

void World::DestroyHooks(GameObject* object) {
  for (std::size_t i = 0; i < object->components.size(); ++i) {
    Component* component = object->components[i].get();
    if (component->destroyed) {
      continue;
    }
    Disable(component);
    RoutineRunner::StopAllFor(component);
    // Marked before OnDestroy, so a hook that destroys the same component again finds it done. A
    // component that never woke gets no OnDestroy.
    component->destroyed = true;
    if (component->awoken) {
      SafeInvoke("OnDestroy", [component] { component->OnDestroy(); });
    }
  }
  for (std::size_t i = 0; i < object->children.size(); ++i) {
    DestroyHooks(object->children[i].get());
  }
}

void World::DestroyTree(GameObject* object) {
  object->destroyPending = true;
  DestroyHooks(object);
  // The hooks may have moved the object; detach it from wherever it stands now.
  GameObject* oldParent = object->parent;
  std::unique_ptr<GameObject> self = object->DetachFromOwner();
  self.reset();
  // A parent that is itself being destroyed is not told about the lost child.
  if (oldParent != nullptr && !oldParent->IsDestroyPending()) {
    oldParent->transformComponent->OnChildrenChanged();
  }
}

void World::DestroyNow(Object* object) {
  if (object == nullptr) {
    return;
  }
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
    DestroyTree(gameObject);
    return;
  }
  auto* component = dynamic_cast<Component*>(object);
  if (component == nullptr || component->destroyed) {
    return;
  }
  GameObject* owner = component->gameObject();
  if (owner != nullptr && static_cast<Component*>(owner->transform()) == component) {
    Debug::LogError("A Transform cannot be destroyed on its own; destroy the object instead");
    return;
  }
  Disable(component);
  RoutineRunner::StopAllFor(component);
  component->destroyed = true;
  if (component->awoken) {
    SafeInvoke("OnDestroy", [component] { component->OnDestroy(); });
  }
  if (owner != nullptr) {
    auto& list = owner->components;
    // Looked up after the hooks, which may have changed the list.
    auto it = std::find_if(list.begin(), list.end(), [component](const auto& p) { return p.get() == component; });
    if (it != list.end()) {
      list.erase(it);
    }
  }
}

void World::FlushDestroys() {
  // Hooks may ask for more destruction; keep going until nothing is left (bounded against loops).
  for (int round = 0; round < 64 && !pendingDestroy.empty(); ++round) {
    std::vector<Ref<Object>> batch;
    batch.reserve(pendingDestroy.size());
    // Destroying a parent takes its queued children with it, so the batch holds Refs, and those
    // whose object is gone give null.
    for (Object* object : pendingDestroy) {
      batch.emplace_back(object);
    }
    pendingDestroy.clear();
    for (auto& ref : batch) {
      if (Object* object = ref.Get()) {
        DestroyNow(object);
      }
    }
  }
  Compact();
}

void World::RunStarts() {
  // The size is read anew each step, so a component created awake by another's Start still starts
  // in this pass.
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i];
    if (component != nullptr && !component->started && component->awoken && component->live) {
      component->started = true;
      SafeInvoke("Start", [component] { component->Start(); });
    }
  }
}

void World::RunUpdates() {
  // The count is fixed up front: a component added by an Update waits for the next pass.
  std::size_t count = components.size();
  for (std::size_t i = 0; i < count && i < components.size(); ++i) {
    Component* component = components[i];
    if (component != nullptr && component->started && component->live) {
      SafeInvoke("Update", [component] { component->Update(); });
    }
  }
}

void World::RunLateUpdates() {
  std::size_t count = components.size();
  for (std::size_t i = 0; i < count && i < components.size(); ++i) {
    Component* component = components[i];
    if (component != nullptr && component->started && component->live) {
      SafeInvoke("LateUpdate", [component] { component->LateUpdate(); });
    }
  }
}

// The components stay registered, and instance ids go on counting, so an old id is not handed out
// again.
void World::Reset() {
  constructionDepth = 0;
  inFrame = false;
  pendingDestroy.clear();
  Compact();
}

} // namespace engine
