/*
 * Keeps one reachability flag current from a pinging component and tells listeners when it
 * changes. Reading the flag, reaching the event or forcing a check first makes sure the component
 * exists and its loop has been started. The component's coroutines do the inspecting and report
 * back here: the regular loop through SetInternetReachable, a forced check through
 * FinishForcedCheck. All of them share one static state, which Reset puts back to its starting
 * values.
 */
#include "foundation/connectivity/InternetReachabilityService.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Invoke.h"
#include "engine/core/Object.h"
#include "engine/core/StaticResets.h"
#include "foundation/connectivity/PingInternetInspector.h"

#include <vector>

namespace Marivel {
namespace {

struct ReachabilityState {
  Common::Event<> onReachabilityChangeEvent;
  bool isInternetReachable = false;
  engine::Ref<PingInternetInspector> inspector;
  engine::RoutineHandle checkRoutine;
  // A forced check in progress, and the callbacks waiting for its answer: a second forced check
  // takes over the first one's callers instead of running beside it.
  engine::RoutineHandle forcedRoutine;
  std::vector<std::function<void()>> forcedCallbacks;
};

ReachabilityState& State() {
  static ReachabilityState state;
  return state;
}

const bool registered =
    engine::StaticResets::Register("InternetReachabilityService", [] { InternetReachabilityService::Reset(); });

} // namespace

PingInternetInspector* InternetReachabilityService::EnsureStarted() {
  ReachabilityState& state = State();
  if (PingInternetInspector* inspector = state.inspector.Get()) {
    return inspector;
  }
  // Also taken when the inspector's object was destroyed: a new one keeps the checks going.
  engine::GameObject* object = engine::GameObject::Create("PingInternetInspector");
  engine::GameObject::DontDestroyOnLoad(object);
  auto* inspector = object->AddComponent<PingInternetInspector>();
  // Stored before the loop starts, so a call that comes back here from the loop's first step finds
  // this inspector instead of making a second one.
  state.inspector = inspector;
  StartCheckLoop(*inspector);
  return inspector;
}

void InternetReachabilityService::StartCheckLoop(PingInternetInspector& inspector) {
  // Stopping first keeps at most one regular loop on the inspector, whoever asks for the start.
  StopCheckLoop(inspector);
  State().checkRoutine = inspector.StartRoutine(inspector.CheckLoop());
}

void InternetReachabilityService::StopCheckLoop(PingInternetInspector& inspector) {
  ReachabilityState& state = State();
  if (state.checkRoutine.IsValid()) {
    inspector.StopRoutine(state.checkRoutine);
    state.checkRoutine = engine::RoutineHandle{};
  }
}

void InternetReachabilityService::Initialize() { EnsureStarted(); }

bool InternetReachabilityService::IsInternetReachable() {
  EnsureStarted();
  return State().isInternetReachable;
}

Common::Event<>& InternetReachabilityService::OnReachabilityChangeEvent() {
  EnsureStarted();
  return State().onReachabilityChangeEvent;
}

void InternetReachabilityService::ForceCheckReachability(std::function<void()> callback) {
  PingInternetInspector* inspector = EnsureStarted();
  ReachabilityState& state = State();
  // An empty callback is queued as well, because a non-empty list is what marks the check as
  // pending further down.
  state.forcedCallbacks.push_back(std::move(callback));
  if (state.forcedRoutine.IsValid()) {
    // Only the older coroutine is stopped; its callbacks stay in the list and are answered by the
    // new check.
    inspector->StopRoutine(state.forcedRoutine);
  }
  state.forcedRoutine = engine::RoutineHandle{};
  engine::RoutineHandle handle = inspector->StartRoutine(inspector->ForcedCheck());
  // A check that finished inside the call has already cleared its handle.
  if (!state.forcedCallbacks.empty()) {
    state.forcedRoutine = handle;
  }
}

void InternetReachabilityService::FinishForcedCheck(PingInternetInspector& inspector) {
  ReachabilityState& state = State();
  // The flag and its change event come first, so the waiting callbacks already read the new
  // answer.
  SetInternetReachable(inspector.IsInternetReachable());
  state.forcedRoutine = engine::RoutineHandle{};
  // Taken out of the state before any of them runs, so a callback that forces another check adds
  // to a fresh list, not to the one being walked.
  std::vector<std::function<void()>> callbacks = std::move(state.forcedCallbacks);
  state.forcedCallbacks.clear();
  for (const auto& callback : callbacks) {
    if (callback) {
      engine::SafeInvoke("ForceCheckReachability callback", callback);
    }
  }
  StartCheckLoop(inspector);
}

void InternetReachabilityService::SetInternetReachable(bool value) {
  ReachabilityState& state = State();
  // Since the flag starts false, a first failed inspection passes without a log line or an event.
  if (value == state.isInternetReachable) {
    return;
  }
  // Set before the event is raised, so handlers that ask for the flag see the new value.
  state.isInternetReachable = value;
  engine::Debug::Log(std::string("Internet reachability changed. Status: ") + (value ? "True" : "False"));
  state.onReachabilityChangeEvent.Invoke();
}

void InternetReachabilityService::Reset() {
  ReachabilityState& state = State();
  if (PingInternetInspector* inspector = state.inspector.Get()) {
    engine::Object::DestroyImmediate(inspector->gameObject());
  }
  state.onReachabilityChangeEvent.Clear();
  // Forced callbacks still waiting are dropped here without being called.
  state = ReachabilityState{};
}

} // namespace Marivel
