#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;
class Transform;

enum class IncludeInactive { No, Yes };
enum class WorldPositionStays { No, Yes };

// A node of the scene tree: a name, an active flag, a parent and ordered children, and components.
// The scene owns root objects and every object owns its children and components; pointers handed
// out are non-owning (hold a Ref<T> to survive destruction).
class GameObject final : public Object {
public:
  // Makes an active object with a plain Transform under `parent`, or as a root of the active scene.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  ~GameObject() override;

  const std::string& GetName() const override { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::string& GetTag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  bool CompareTag(std::string_view value) const { return tag == value; }
  int GetLayer() const { return layer; }
  void SetLayer(int value) { layer = value; }
  void SetLayerRecursively(int value);

  // Hierarchy.
  GameObject* Parent() const { return parent; }
  GameObject* Root();
  int ChildCount() const { return static_cast<int>(children.size()); }
  GameObject* GetChild(int index) const;
  // Moves the object under `newParent` (nullptr: a root of its scene), as the last child.
  void SetParent(GameObject* newParent, WorldPositionStays stays = WorldPositionStays::Yes);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const GameObject* ancestor) const;
  // A direct child by name, or a path of names separated by '/'.
  GameObject* FindChild(std::string_view path) const;
  GameObject* FindDescendantDepthFirst(std::string_view childName) const;
  GameObject* FindDescendantBreadthFirst(std::string_view childName) const;
  // Path from the root, names joined by '/'.
  std::string GetPath() const;

  // Activity.
  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);

  Scene* GetScene() const;
  Transform* transform() const { return transformComponent; }

  // Components.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    if constexpr (std::is_base_of_v<Transform, T>) {
      ReplaceTransform(std::move(component));
    } else {
      AttachComponent(std::move(component));
    }
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& component : components) {
      if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->destroyed) {
        return typed;
      }
    }
    return nullptr;
  }
  template <typename T>
  T* GetOrAddComponent() {
    if (T* existing = GetComponent<T>()) {
      return existing;
    }
    return AddComponent<T>();
  }
  template <typename T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& component : components) {
      if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->destroyed) {
        out.push_back(typed);
      }
    }
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    GetComponents<T>(out);
    return out;
  }
  // Self first, then descendants in hierarchy pre-order. Inactive objects are skipped unless asked.
  template <typename T>
  T* GetComponentInChildren(IncludeInactive include = IncludeInactive::No) const {
    if (include == IncludeInactive::No && !activeInHierarchy) {
      return nullptr;
    }
    if (T* own = GetComponent<T>()) {
      return own;
    }
    for (const auto& child : children) {
      if (T* found = child->GetComponentInChildren<T>(include)) {
        return found;
      }
    }
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, IncludeInactive include = IncludeInactive::No) const {
    if (include == IncludeInactive::No && !activeInHierarchy) {
      return;
    }
    GetComponents<T>(out);
    for (const auto& child : children) {
      child->GetComponentsInChildren<T>(out, include);
    }
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(IncludeInactive include = IncludeInactive::No) const {
    std::vector<T*> out;
    GetComponentsInChildren<T>(out, include);
    return out;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* node = this; node != nullptr; node = node->parent) {
      if (T* found = node->GetComponent<T>()) {
        return found;
      }
    }
    return nullptr;
  }
  int ComponentCount() const { return static_cast<int>(components.size()); }

  // The first active object with this name in any loaded scene (kept objects included).
  static GameObject* Find(std::string_view objectName);
  // The first component of type T on an active object in any loaded scene.
  template <typename T>
  static T* FindObjectOfType();
  // Keeps a root object (and its subtree) across every later scene load.
  static void DontDestroyOnLoad(GameObject* object);

private:
  friend class World;
  friend class Scene;
  friend class Component;

  GameObject(std::string objectName, Scene* ownerScene);
  void AttachComponent(std::unique_ptr<Component> component);
  void ReplaceTransform(std::unique_ptr<Component> newTransform);
  void UpdateActiveInHierarchy(bool parentActive);
  std::unique_ptr<GameObject> DetachFromOwner();
  void AttachTo(GameObject* newParent, std::unique_ptr<GameObject> self);
  std::vector<std::unique_ptr<GameObject>>& Siblings();

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool activeSelf = true;
  bool activeInHierarchy = true;
  GameObject* parent = nullptr;
  Scene* scene = nullptr;
  Transform* transformComponent = nullptr;
  std::vector<std::unique_ptr<GameObject>> children;
  std::vector<std::unique_ptr<Component>> components;
};

} // namespace engine

#include "engine/core/SceneManager.h"

namespace engine {

template <typename T>
T* GameObject::FindObjectOfType() {
  T* found = nullptr;
  SceneManager::ForEachLoadedRoot([&found](GameObject* root) {
    if (found == nullptr) {
      found = root->GetComponentInChildren<T>(IncludeInactive::No);
    }
  });
  return found;
}

} // namespace engine
