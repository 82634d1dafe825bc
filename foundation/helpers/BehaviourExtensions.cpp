/*
 * Helps components report problems and delay work. Delays come in two forms: one goes to the
 * main-thread scheduler and returns a handle, the other is a coroutine that waits before acting.
 */
#include "foundation/helpers/BehaviourExtensions.h"

#include "platform/rx/MainThreadScheduler.h"

#include <string>

namespace Common::Extensions {

bool BehaviourExtensions::Check(const engine::Component& component, std::string_view fieldName, bool condition,
                                engine::LogLevel level) {
  if (!condition) {
    std::string text = "'" + component.GetName() + "' has invalid '" + std::string(fieldName) + "' value";
    engine::Debug::Write(level, text, &component);
  }
  return condition;
}

void BehaviourExtensions::Log(std::string_view message, const engine::Component* component, engine::LogLevel level) {
  engine::Debug::Write(level, message, component);
}

void BehaviourExtensions::ImportantInfo(std::string_view message) {
  engine::Debug::Log("<color=green>" + std::string(message) + "</color>");
}

platform::rx::DisposablePtr BehaviourExtensions::DelayedCall(const engine::Component&, float delaySeconds,
                                                             std::function<void()> action) {
  // Invoking an empty std::function throws, so a no-op takes its place and the caller still gets a
  // handle.
  if (!action) {
    action = [] {};
  }
  return platform::rx::MainThreadScheduler::Schedule(delaySeconds, std::move(action));
}

// The action is taken by value so the coroutine keeps its own copy across the wait; a reference
// could dangle by then.
engine::Routine BehaviourExtensions::DelayedCall(float delaySeconds, std::function<void()> action) {
  co_await engine::WaitForSeconds{delaySeconds};
  if (action) {
    action();
  }
}

} // namespace Common::Extensions
