/*
 * Owns a list of disposables and ends them together, on Clear, Dispose or destruction, by way of
 * DisposeItems. Clear leaves the disposed flag alone, so later items are kept again.
 */
#include "platform/rx/CompositeDisposable.h"

#include <algorithm>
#include <utility>

namespace platform::rx {

CompositeDisposable::~CompositeDisposable() { DisposeItems(); }

void CompositeDisposable::Add(DisposablePtr item) {
  if (!item) {
    return;
  }
  if (disposed) {
    item->Dispose();
    return;
  }
  items.push_back(std::move(item));
}

bool CompositeDisposable::Remove(const DisposablePtr& item) {
  auto it = std::find(items.begin(), items.end(), item);
  if (it == items.end()) {
    return false;
  }
  // Taken out of the list before it is disposed, since its Dispose may change items and invalidate
  // the iterator.
  DisposablePtr taken = std::move(*it);
  items.erase(it);
  taken->Dispose();
  return true;
}

void CompositeDisposable::Clear() { DisposeItems(); }

void CompositeDisposable::Dispose() {
  disposed = true;
  DisposeItems();
}

void CompositeDisposable::DisposeItems() {
  // Swapped out first: a member's dispose may add to or clear this set.
  std::vector<DisposablePtr> taken;
  taken.swap(items);
  for (auto& item : taken) {
    item->Dispose();
  }
}

} // namespace platform::rx
