#pragma once

#include "engine/ui/UIEvent.h"

#include <utility>

namespace Marivel {

class EventCallbackExtensions {
public:
  EventCallbackExtensions() = delete;

  // Drops every listener code added and adds `action`, so a view shown again never stacks
  // handlers; the editor's own wiring stays. Returns the new listener's id.
  template <typename... Args>
  static int ReplaceListeners(engine::UIEvent<Args...>& event, typename engine::UIEvent<Args...>::Listener action) {
    event.RemoveAllListeners();
    return event.AddListener(std::move(action));
  }
};

} // namespace Marivel
