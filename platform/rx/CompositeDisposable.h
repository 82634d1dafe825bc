#pragma once

#include "platform/rx/IDisposable.h"

#include <vector>

namespace platform::rx {

// A set of disposables ended together: an object's timers and subscriptions go in one set that
// the object disposes when it stops. Once disposed, anything added is disposed at once. Clear
// disposes the members but keeps the set usable. The set also disposes its members when it is
// destroyed, so a component that forgets to dispose cannot leave callbacks into freed memory.
class CompositeDisposable final : public IDisposable {
public:
  CompositeDisposable() = default;
  ~CompositeDisposable() override;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;

  // Null handles are ignored.
  void Add(DisposablePtr item);
  // Takes the item out and disposes it; false when it was not in the set.
  bool Remove(const DisposablePtr& item);
  void Clear();
  void Dispose() override;

  int Count() const { return static_cast<int>(items.size()); }
  bool IsDisposed() const { return disposed; }

private:
  void DisposeItems();

  std::vector<DisposablePtr> items;
  bool disposed = false;
};

} // namespace platform::rx
