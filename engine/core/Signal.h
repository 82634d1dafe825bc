#pragma once

#include "engine/core/Invoke.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A multicast callback list owned by the engine object that raises it. Handlers added or removed
// while it is raised take effect from the next raise; a handler that throws is logged and the rest
// still run.
template <typename... Args>
class Signal {
public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    int id = nextId++;
    handlers.push_back({id, std::move(handler)});
    return id;
  }
  void Remove(int id) {
    for (auto it = handlers.begin(); it != handlers.end(); ++it) {
      if (it->id == id) {
        handlers.erase(it);
        return;
      }
    }
  }
  void Clear() { handlers.clear(); }
  bool HasHandlers() const { return !handlers.empty(); }
  int Count() const { return static_cast<int>(handlers.size()); }

  void Invoke(Args... args) const {
    if (handlers.empty()) {
      return;
    }
    auto snapshot = handlers;
    for (auto& entry : snapshot) {
      SafeInvoke("event handler", entry.handler, args...);
    }
  }

private:
  struct Entry {
    int id = 0;
    Handler handler;
  };
  std::vector<Entry> handlers;
  int nextId = 1;
};

} // namespace engine
