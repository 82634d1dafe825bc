#include "engine/audio/AudioSystem.h"

#include "engine/animation/PlaybackRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

PlaybackRegistry<AudioSource>& Sources() {
  static PlaybackRegistry<AudioSource> sources;
  return sources;
}

// Hooks are wiring and outlive test resets, so this flag is never reset.
bool hookInstalled = false;

} // namespace

void AudioSystem::Register(AudioSource* source) {
  if (!hookInstalled) {
    hookInstalled = true;
    Engine::SetFrameHook(FramePhase::Animation, "engine.audio", [] { Step(); });
  }
  Sources().Add(source);
}

void AudioSystem::Unregister(AudioSource* source) { Sources().Remove(source); }

std::size_t AudioSystem::SourceCount() { return Sources().Count(); }

void AudioSystem::Step() {
  if (clock != AudioClock::FrameLoop) {
    return;
  }
  const double dt = Time::UnscaledDeltaTime();
  const long long frame = Time::FrameCount();
  Sources().ForEach([&](AudioSource& source) {
    if (frame >= source.FirstAdvanceFrame()) {
      source.Advance(dt);
    }
  });
}

void AudioSystem::Mix(float* out, int frames, int channels, int sampleRate) {
  if (out == nullptr || frames <= 0 || channels <= 0) {
    return;
  }
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * channels, 0.0f);
  if (sampleRate <= 0) {
    return;
  }
  Sources().ForEach([&](AudioSource& source) { source.MixInto(out, frames, channels, sampleRate); });
  if (clock == AudioClock::Device) {
    const double seconds = static_cast<double>(frames) / sampleRate;
    Sources().ForEach([&](AudioSource& source) { source.Advance(seconds); });
  }
}

// The source list keeps itself right (sources join when made and leave when freed), so a reset
// only puts the clock back.
void AudioSystem::Reset() {
  clock = AudioClock::FrameLoop;
  outputLatency = 0.0;
}

static const bool registered = StaticResets::Register("AudioSystem", [] { AudioSystem::Reset(); });

} // namespace engine
