/*
 * Keeps one function-local static signal each for pause, focus and quit, and turns a handler added
 * to one of them into a disposable that takes it out again. Raising an event invokes its signal
 * directly, so handlers run inside the raising call. Reset is registered with StaticResets during
 * static initialisation and ends the current subscriptions.
 */
#include "platform/rx/ApplicationEvents.h"

#include "engine/core/Signal.h"
#include "engine/core/StaticResets.h"
#include "platform/rx/ActionDisposable.h"

#include <utility>

namespace platform::rx {
namespace {

// Signals are only ever cleared, never replaced: their ids keep growing, so a stale handle from
// before a reset cannot remove a newer handler.
engine::Signal<bool>& PauseSignal() {
  static engine::Signal<bool> signal;
  return signal;
}
engine::Signal<bool>& FocusSignal() {
  static engine::Signal<bool> signal;
  return signal;
}
engine::Signal<>& QuitSignal() {
  static engine::Signal<> signal;
  return signal;
}

template <typename... Args>
DisposablePtr Subscribe(engine::Signal<Args...>& signal, std::function<void(Args...)> handler) {
  if (!handler) {
    // An empty handler never reaches the signal, but the caller still gets a non-null handle to
    // dispose.
    return ActionDisposable::Create(nullptr);
  }
  int id = signal.Add(std::move(handler));
  // The signal is captured by reference, so this helper must only be given signals that outlive
  // the handle, as the static ones above do across resets.
  return ActionDisposable::Create([&signal, id] { signal.Remove(id); });
}

} // namespace

DisposablePtr ApplicationEvents::OnApplicationPause(std::function<void(bool)> handler) {
  return Subscribe(PauseSignal(), std::move(handler));
}
DisposablePtr ApplicationEvents::OnApplicationFocus(std::function<void(bool)> handler) {
  return Subscribe(FocusSignal(), std::move(handler));
}
DisposablePtr ApplicationEvents::OnApplicationQuit(std::function<void()> handler) {
  return Subscribe(QuitSignal(), std::move(handler));
}

void ApplicationEvents::Pause(bool paused) { PauseSignal().Invoke(paused); }
void ApplicationEvents::Focus(bool focused) { FocusSignal().Invoke(focused); }
void ApplicationEvents::Quit() { QuitSignal().Invoke(); }

void ApplicationEvents::Reset() {
  PauseSignal().Clear();
  FocusSignal().Clear();
  QuitSignal().Clear();
}

static const bool registered = engine::StaticResets::Register("ApplicationEvents", [] { ApplicationEvents::Reset(); });

} // namespace platform::rx
