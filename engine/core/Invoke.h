#pragma once

#include "engine/core/Debug.h"

#include <exception>
#include <string>
#include <utility>

namespace engine {

// Runs a callback and keeps the frame loop alive if it throws: the exception is logged at error
// level with where it came from, as the engine does for every hook, timer, tween and routine step.
// Returns false when the callback threw.
template <typename F, typename... Args>
bool SafeInvoke(const char* where, F&& callback, Args&&... args) {
  try {
    std::forward<F>(callback)(std::forward<Args>(args)...);
    return true;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Exception in ") + where + ": " + e.what());
  } catch (...) {
    Debug::LogError(std::string("Exception in ") + where + ": unknown exception");
  }
  return false;
}

} // namespace engine
