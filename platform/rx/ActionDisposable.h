#pragma once

#include "platform/rx/IDisposable.h"

#include <functional>

namespace platform::rx {

// Runs its action on the first Dispose and never again.
class ActionDisposable final : public IDisposable {
public:
  explicit ActionDisposable(std::function<void()> onDispose) : action(std::move(onDispose)) {}

  static DisposablePtr Create(std::function<void()> onDispose);

  void Dispose() override;
  bool IsDisposed() const { return disposed; }

private:
  std::function<void()> action;
  bool disposed = false;
};

} // namespace platform::rx
