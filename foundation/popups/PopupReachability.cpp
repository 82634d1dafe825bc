/*
 * Keeps one process-wide reachability query and one change event behind static functions. Every
 * function reaches them through Get(), which creates the pair on first use and registers its
 * clean-up once, so callers need no set-up step.
 */
#include "foundation/popups/PopupReachability.h"

#include "engine/core/Invoke.h"
#include "engine/core/StaticResets.h"

namespace Marivel {

namespace {

struct State {
  std::function<bool()> source;
  Common::Event<> changed;
};

State& Get() {
  static State state;
  static const bool registered = engine::StaticResets::Register("PopupReachability", [] {
    state.source = nullptr;
    state.changed.Clear();
  });
  (void)registered;
  return state;
}

} // namespace

void PopupReachability::SetSource(std::function<bool()> isInternetReachable) {
  Get().source = std::move(isInternetReachable);
}

bool PopupReachability::IsInternetReachable() {
  State& state = Get();
  if (!state.source) {
    return true;
  }
  // Starts as true, so when SafeInvoke returns without the source having given an answer, the
  // connection still counts as reachable.
  bool reachable = true;
  engine::SafeInvoke("PopupReachability source", [&] { reachable = state.source(); });
  return reachable;
}

Common::Event<>& PopupReachability::OnReachabilityChangeEvent() { return Get().changed; }

void PopupReachability::Notify() { Get().changed.Invoke(); }

void PopupReachability::Reset() {
  Get().source = nullptr;
  Get().changed.Clear();
}

} // namespace Marivel
