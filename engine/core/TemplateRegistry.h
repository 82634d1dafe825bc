#pragma once

#include "engine/core/GameObject.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Templates ("prefabs") are builder functions registered by name. Instantiate makes a root object
// named after the template plus "(Clone)", runs the builder on it with waking held back, then wakes
// the whole copy inside the call, so a component's Awake sees the fields the builder set.
class TemplateRegistry {
public:
  using Builder = std::function<void(GameObject& root)>;

  static void Register(std::string name, Builder builder);
  static bool Has(std::string_view name);
  static void Unregister(std::string_view name);

  // Under `parent` the builder's pose is local to the parent; WorldPositionStays::Yes keeps the
  // builder's pose in world space instead. Returns nullptr (and logs) for an unknown template.
  static GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr,
                                 WorldPositionStays stays = WorldPositionStays::No);
  template <typename T>
  static T* Instantiate(std::string_view name, GameObject* parent = nullptr) {
    GameObject* object = Instantiate(name, parent);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }

  static void Reset();
};

} // namespace engine
