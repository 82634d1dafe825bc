#pragma once

#include "engine/core/Invoke.h"

#include <functional>
#include <utility>
#include <vector>

namespace platform::playfab {

// Listeners of one client-library event. Add returns a token for Remove; a listener that throws
// is logged and the others still run. Removing during a raise is safe (the raise walks a copy).
template <typename... Args>
class ListenerList {
public:
  using Listener = std::function<void(const Args&...)>;

  int Add(Listener listener) {
    listeners.emplace_back(++lastToken, std::move(listener));
    return lastToken;
  }

  void Remove(int token) {
    std::erase_if(listeners, [token](const auto& entry) { return entry.first == token; });
  }

  void Raise(const Args&... args) const {
    const auto copy = listeners;
    for (const auto& entry : copy) {
      engine::SafeInvoke("PlayFab event listener", entry.second, args...);
    }
  }

  bool Empty() const { return listeners.empty(); }

private:
  std::vector<std::pair<int, Listener>> listeners;
  int lastToken = 0;
};

} // namespace platform::playfab
