#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// What a Connection needs of the signal it came from, without knowing its arguments.
class SignalCore {
public:
  virtual ~SignalCore() = default;
  virtual void Remove(int id) = 0;
};
} // namespace detail

// Ends one handler's subscription when it is dropped (or on Disconnect). Move-only; outliving
// the signal is fine (it then does nothing). Keep it as a member next to the handler's owner so
// the subscription ends with the owner, no tokens kept by hand.
class Connection {
public:
  Connection() = default;
  Connection(std::weak_ptr<detail::SignalCore> core, int id) : core(std::move(core)), id(id) {}
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  Connection(Connection&& other) noexcept : core(std::move(other.core)), id(std::exchange(other.id, 0)) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      core = std::move(other.core);
      id = std::exchange(other.id, 0);
    }
    return *this;
  }
  ~Connection() { Disconnect(); }

  void Disconnect() {
    if (auto live = core.lock()) {
      live->Remove(id);
    }
    core.reset();
    id = 0;
  }
  bool Connected() const { return id != 0 && !core.expired(); }

private:
  std::weak_ptr<detail::SignalCore> core;
  int id = 0;
};

} // namespace engine
