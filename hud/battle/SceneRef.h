#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Marivel::GUI {

// A reference to a scene view known by one of its interfaces: it turns empty when the view's
// component is destroyed, as engine::Ref does for components. A view that is not a component is
// refused (kept empty).
template <typename T>
class SceneRef {
public:
  SceneRef() = default;
  explicit SceneRef(T* view) { Set(view); }

  void Set(T* view) {
    auto* component = dynamic_cast<engine::Component*>(view);
    owner = component;
    this->view = component != nullptr ? view : nullptr;
  }
  T* Get() const { return owner ? view : nullptr; }
  engine::Component* Owner() const { return owner.Get(); }
  explicit operator bool() const { return Get() != nullptr; }

private:
  engine::Ref<engine::Component> owner;
  T* view = nullptr;
};

} // namespace Marivel::GUI
