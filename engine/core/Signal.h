#pragma once

#include "engine/core/Connection.h"
#include "engine/core/ConnectionList.h"
#include "engine/core/Invoke.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// The one multicast event type of the game and the engine. Rules while it is raised: a handler
// added first runs on the next raise; a handler removed does not run if it has not run yet; a
// handler that throws is logged and the rest still run. Raising with no handlers allocates nothing.
// Copying a signal copies its handlers (a connection keeps pointing at the original).
template <typename... Args>
class Signal {
public:
  using Handler = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal& other) : state(std::make_shared<State>(*other.state)) {}
  Signal& operator=(const Signal& other) {
    if (this != &other) {
      Clear();
      state = std::make_shared<State>(*other.state);
    }
    return *this;
  }
  Signal(Signal&&) noexcept = default;
  Signal& operator=(Signal&&) noexcept = default;
  ~Signal() { Clear(); }

  // Returns a token for Remove.
  int Add(Handler handler) {
    Live().entries.push_back(Entry{Live().nextId, std::make_shared<Slot>(std::move(handler))});
    return Live().nextId++;
  }
  // Adds a handler that is removed when the returned connection is dropped.
  [[nodiscard]] Connection Connect(Handler handler) {
    int id = Add(std::move(handler));
    return Connection(std::weak_ptr<detail::SignalCore>(state), id);
  }
  void Remove(int id) {
    if (state) {
      state->Remove(id);
    }
  }
  void Clear() {
    if (!state) {
      return;
    }
    for (auto& entry : state->entries) {
      entry.slot->removed = true;
    }
    state->entries.clear();
  }
  bool HasHandlers() const { return state && !state->entries.empty(); }
  int Count() const { return state ? static_cast<int>(state->entries.size()) : 0; }
  // The same two questions under the names the game's event fields use.
  bool HasSubscribers() const { return HasHandlers(); }
  int SubscriberCount() const { return Count(); }

  void Invoke(Args... args) const {
    if (!HasHandlers()) {
      return;
    }
    std::vector<std::shared_ptr<Slot>> snapshot;
    snapshot.reserve(state->entries.size());
    for (const auto& entry : state->entries) {
      snapshot.push_back(entry.slot);
    }
    for (const auto& slot : snapshot) {
      if (!slot->removed && slot->handler) {
        SafeInvoke("event handler", slot->handler, args...);
      }
    }
  }

private:
  // A removed slot is only marked: a handler that removes itself while it runs must not be
  // destroyed under its own feet; the last raise holding it lets it go.
  struct Slot {
    explicit Slot(Handler handler) : handler(std::move(handler)) {}
    Handler handler;
    bool removed = false;
  };
  struct Entry {
    int id = 0;
    std::shared_ptr<Slot> slot;
  };
  struct State final : detail::SignalCore {
    State() = default;
    // A copy gets its own handler objects, so clearing one signal leaves the other's intact.
    State(const State& other) : detail::SignalCore(), nextId(other.nextId) {
      for (const auto& entry : other.entries) {
        entries.push_back(Entry{entry.id, std::make_shared<Slot>(entry.slot->handler)});
      }
    }
    void Remove(int id) override {
      for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->id == id) {
          it->slot->removed = true;
          entries.erase(it);
          return;
        }
      }
    }
    std::vector<Entry> entries;
    int nextId = 1;
  };

  State& Live() {
    if (!state) {
      state = std::make_shared<State>();
    }
    return *state;
  }

  std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace engine
