#include "engine/audio/AudioListener.h"

#include "engine/core/StaticResets.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {
// The device's mixing thread reads it while the game sets it.
std::atomic<float> masterVolume{1.0f};
const bool registered = StaticResets::Register("AudioListener", [] { masterVolume = 1.0f; });
} // namespace

float AudioListener::Volume() { return masterVolume.load(std::memory_order_relaxed); }

void AudioListener::SetVolume(float value) {
  static_cast<void>(registered);
  masterVolume.store(std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f, std::memory_order_relaxed);
}

} // namespace engine
