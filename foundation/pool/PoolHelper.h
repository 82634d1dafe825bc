#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "foundation/common/TypeName.h"
#include "foundation/pool/ExpandableItemPool.h"
#include "foundation/pool/IPool.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Common::Pool {

// Factories of the pools the screens and the battle use. Each answers an expandable pool with
// preCreation items made up front; the caller owns the pool, the scene owns the items.
class PoolHelper {
public:
  template <typename T>
  static std::unique_ptr<IPool<T>> CreatePool(typename ExpandableItemPool<T>::CreatorDelegate creator,
                                              int preCreation) {
    return std::make_unique<ExpandableItemPool<T>>(std::move(creator), preCreation);
  }

  // Names a template among the engine's built-in resources ("Abilities/Heal"), as opposed to a
  // plain template name.
  struct ResourcePath {
    std::string path;
  };

  // Items are copies of the built-in resource at the path, loaded again for every item, under
  // `container` at its origin with scale 1. Failures make no item, as for the template form.
  template <typename T>
  static std::unique_ptr<IPool<T>> CreatePool(ResourcePath resource, engine::GameObject* container, int preCreation) {
    return MakePool<T>(std::move(resource.path), container, preCreation, Source::Resources);
  }

  // Items are copies of the template (a TemplateRegistry name) under `container`, at its origin
  // with scale 1. A missing template, a copy without T or a container that is gone makes no item
  // (logged), so GetItem answers null instead of failing.
  template <typename T>
  static std::unique_ptr<IPool<T>> CreatePool(std::string templateName, engine::GameObject* container,
                                              int preCreation) {
    return MakePool<T>(std::move(templateName), container, preCreation, Source::Templates);
  }

  // Items are plain copies of the template, as roots of the active scene.
  template <typename T>
  static std::unique_ptr<IPool<T>> CreatePool(std::string templateName, int preCreation) {
    return MakePool<T>(std::move(templateName), nullptr, preCreation, Source::Templates);
  }

private:
  enum class Source { Templates, Resources };

  template <typename T>
  static std::unique_ptr<IPool<T>> MakePool(std::string name, engine::GameObject* container, int preCreation,
                                            Source source) {
    engine::Ref<engine::GameObject> parent(container);
    const bool hasContainer = container != nullptr;
    auto creator = [name = std::move(name), parent, hasContainer, source]() -> T* {
      if (hasContainer && !parent) {
        engine::Debug::LogError("[Pool] The container of the " + name + " pool is gone");
        return nullptr;
      }
      T* item = MakeCopy<T>(name, parent.Get(), source);
      if (item != nullptr && hasContainer) {
        item->transform()->SetLocalPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
        item->transform()->SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
      }
      return item;
    };
    return std::make_unique<ExpandableItemPool<T>>(std::move(creator), preCreation);
  }

  template <typename T>
  static T* MakeCopy(const std::string& name, engine::GameObject* parent, Source source) {
    // Keeps the template's world placement first; the caller then puts it at the container's origin.
    engine::GameObject* copy =
        source == Source::Resources
            ? engine::Resources::Instantiate(name, parent, engine::WorldPositionStays::Yes)
            : engine::TemplateRegistry::Instantiate(name, parent, engine::WorldPositionStays::Yes);
    if (copy == nullptr) {
      return nullptr;
    }
    T* item = copy->GetComponent<T>();
    if (item == nullptr) {
      engine::Debug::LogError("[Pool] Template " + name + " has no " + Common::TypeName<T>());
      engine::Object::Destroy(copy);
    }
    return item;
  }
};

} // namespace Common::Pool
