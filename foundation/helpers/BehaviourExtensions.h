#pragma once

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "platform/rx/IDisposable.h"

#include <functional>
#include <string_view>

namespace Common::Extensions {

// Field checks, log helpers and delayed calls for components.
class BehaviourExtensions {
public:
  BehaviourExtensions() = delete;

  // Returns the condition; when false, logs "'{0}' has invalid '{1}' value" at `level`. Never throws.
  static bool Check(const engine::Component& component, std::string_view fieldName, bool condition,
                    engine::LogLevel level = engine::LogLevel::Error);
  static void Log(std::string_view message, const engine::Component* component, engine::LogLevel level);
  static void ImportantInfo(std::string_view message);

  // Runs the action once after `delaySeconds` of scaled game time on the main-thread scheduler.
  // Dispose the handle to cancel it; the call does not depend on the component staying alive.
  static platform::rx::DisposablePtr DelayedCall(const engine::Component& component, float delaySeconds,
                                                 std::function<void()> action);
  // A routine that waits `delaySeconds` of scaled game time, then runs the action (when set).
  static engine::Routine DelayedCall(float delaySeconds, std::function<void()> action);

  // Null for a missing or destroyed component; else T on its object, added when there is none.
  template <typename T>
  static T* GetOrAddComponent(const engine::Component* component) {
    if (component == nullptr || component->IsDestroyPending() || component->gameObject() == nullptr) {
      return nullptr;
    }
    return component->gameObject()->GetOrAddComponent<T>();
  }
};

} // namespace Common::Extensions
