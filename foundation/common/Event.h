#pragma once

#include "engine/core/Invoke.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Common {

// The game's event field: components raise it, others add and remove handlers. A handler added
// while the event is raised first runs on the next raise; one removed while it is raised does not
// run if it has not run yet. A handler that throws is logged and the others still run.
template <typename... Args>
class Event {
public:
  using Handler = std::function<void(Args...)>;

  // Returns a token for Remove.
  int Add(Handler handler) {
    int token = nextToken++;
    handlers.push_back(Entry{token, std::make_shared<Handler>(std::move(handler))});
    return token;
  }
  void Remove(int token) {
    for (auto it = handlers.begin(); it != handlers.end(); ++it) {
      if (it->token == token) {
        *it->handler = nullptr;
        handlers.erase(it);
        return;
      }
    }
  }
  void Clear() {
    for (auto& entry : handlers) {
      *entry.handler = nullptr;
    }
    handlers.clear();
  }
  bool HasSubscribers() const { return !handlers.empty(); }
  int SubscriberCount() const { return static_cast<int>(handlers.size()); }

  void Invoke(Args... args) const {
    if (handlers.empty()) {
      return;
    }
    std::vector<std::shared_ptr<Handler>> snapshot;
    snapshot.reserve(handlers.size());
    for (const auto& entry : handlers) {
      snapshot.push_back(entry.handler);
    }
    for (const auto& handler : snapshot) {
      if (*handler) {
        engine::SafeInvoke("event handler", *handler, args...);
      }
    }
  }

private:
  struct Entry {
    int token = 0;
    std::shared_ptr<Handler> handler;
  };
  std::vector<Entry> handlers;
  int nextToken = 1;
};

} // namespace Common
