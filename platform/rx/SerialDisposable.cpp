/*
 * Holds one current disposable and disposes it when it is replaced, or when the holder itself is
 * disposed or destroyed.
 */
#include "platform/rx/SerialDisposable.h"

#include <utility>

namespace platform::rx {

SerialDisposable::~SerialDisposable() {
  if (current) {
    current->Dispose();
  }
}

void SerialDisposable::Set(DisposablePtr item) {
  if (disposed) {
    if (item) {
      item->Dispose();
    }
    return;
  }
  // The new item is in place before the old one's Dispose runs, so a nested call sees the new
  // state.
  DisposablePtr previous = std::exchange(current, std::move(item));
  if (previous) {
    previous->Dispose();
  }
}

void SerialDisposable::Dispose() {
  disposed = true;
  DisposablePtr previous = std::exchange(current, nullptr);
  if (previous) {
    previous->Dispose();
  }
}

} // namespace platform::rx
