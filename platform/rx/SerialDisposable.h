#pragma once

#include "platform/rx/IDisposable.h"

namespace platform::rx {

// Holds one disposable at a time: setting a new one disposes the previous one, which is how a
// delayed action is disposed before it is armed again. Once disposed, anything set is disposed
// at once.
class SerialDisposable final : public IDisposable {
public:
  SerialDisposable() = default;
  ~SerialDisposable() override;
  SerialDisposable(const SerialDisposable&) = delete;
  SerialDisposable& operator=(const SerialDisposable&) = delete;

  void Set(DisposablePtr item);
  const DisposablePtr& Get() const { return current; }
  void Dispose() override;
  bool IsDisposed() const { return disposed; }

private:
  DisposablePtr current;
  bool disposed = false;
};

} // namespace platform::rx
