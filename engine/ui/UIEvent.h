#pragma once

#include "engine/core/Invoke.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

enum class ListenerKind { Runtime, Persistent };

// The event of a UI control. Listeners come in two kinds: persistent ones stand for what the
// editor wired up in a scene or template, runtime ones are added by code. RemoveAllListeners
// drops only the runtime ones, so a screen resetting its button keeps the editor's wiring.
// Invoke runs persistent listeners first, then runtime ones, over a snapshot; a throwing listener
// is logged and the rest still run.
template <typename... Args>
class UIEvent {
public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener, ListenerKind kind = ListenerKind::Runtime) {
    int id = nextId++;
    (kind == ListenerKind::Persistent ? persistent : runtime).push_back({id, std::move(listener)});
    return id;
  }
  int AddPersistentListener(Listener listener) { return AddListener(std::move(listener), ListenerKind::Persistent); }
  // Removes a runtime listener by the id AddListener returned.
  void RemoveListener(int id) {
    std::erase_if(runtime, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { runtime.clear(); }
  int RuntimeListenerCount() const { return static_cast<int>(runtime.size()); }
  int PersistentListenerCount() const { return static_cast<int>(persistent.size()); }

  void Invoke(Args... args) const {
    if (persistent.empty() && runtime.empty()) {
      return;
    }
    std::vector<Entry> snapshot = persistent;
    snapshot.insert(snapshot.end(), runtime.begin(), runtime.end());
    for (auto& entry : snapshot) {
      SafeInvoke("UI event listener", entry.listener, args...);
    }
  }

private:
  struct Entry {
    int id = 0;
    Listener listener;
  };
  std::vector<Entry> persistent;
  std::vector<Entry> runtime;
  int nextId = 1;
};

} // namespace engine
