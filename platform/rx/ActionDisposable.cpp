#include "platform/rx/ActionDisposable.h"

#include "engine/core/Invoke.h"

#include <utility>

namespace platform::rx {

DisposablePtr ActionDisposable::Create(std::function<void()> onDispose) {
  return std::make_shared<ActionDisposable>(std::move(onDispose));
}

void ActionDisposable::Dispose() {
  if (disposed) {
    return;
  }
  disposed = true;
  // Moved out first: the action may drop the last reference to this object.
  auto run = std::move(action);
  action = nullptr;
  if (run) {
    engine::SafeInvoke("dispose action", run);
  }
}

} // namespace platform::rx
