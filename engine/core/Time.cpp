/*
 * Keeps a negative or non-finite time scale out of the shared state, and registers the clock's
 * return to its defaults.
 */
#include "engine/core/Time.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"

#include <cmath>

namespace engine {

void Time::SetTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0.0f) {
    Debug::LogError("Time scale must be a finite value of 0 or more");
    return;
  }
  state.timeScale = scale;
}

static const bool registered = StaticResets::Register("Time", [] { Time::Reset(); });

} // namespace engine
