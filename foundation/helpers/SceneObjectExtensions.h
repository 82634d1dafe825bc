#pragma once

#include "engine/core/GameObject.h"

#include <vector>

namespace Common::Extensions {

// Component lookups by any type, interfaces included (the engine's lookups cast dynamically).
class SceneObjectExtensions {
public:
  SceneObjectExtensions() = delete;

  template <typename T>
  static T* GetGenericComponent(const engine::GameObject& object) {
    return object.GetComponent<T>();
  }
  // On the object or its active descendants.
  template <typename T>
  static T* GetGenericComponentInChildren(const engine::GameObject& object) {
    return object.GetComponentInChildren<T>(engine::IncludeInactive::No);
  }
  template <typename T>
  static T* GetGenericComponentInParent(const engine::GameObject& object) {
    return object.GetComponentInParent<T>();
  }
  // Hierarchy order; inactive objects are skipped.
  template <typename T>
  static std::vector<T*> GetGenericComponentsInChildren(const engine::GameObject& object) {
    return object.GetComponentsInChildren<T>(engine::IncludeInactive::No);
  }
};

} // namespace Common::Extensions
