#pragma once

#include <memory>

namespace platform::rx {

// Something that holds a resource until it is disposed: a timer, a subscription, a set of them.
// Disposing twice is harmless. The game's own disposable contract builds on this one, so a game
// service can go straight into a CompositeDisposable.
class IDisposable {
public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

// The handle that timers and subscriptions hand out. Dropping it does not cancel anything;
// only Dispose does.
using DisposablePtr = std::shared_ptr<IDisposable>;

} // namespace platform::rx
