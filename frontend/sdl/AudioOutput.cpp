#include "frontend/sdl/AudioOutput.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"

#include <algorithm>
#include <string>

namespace frontend::sdl {
namespace {

// The queue is kept this far ahead of the device: long enough to ride out a slow frame, short
// enough that a paused song stops within a blink.
constexpr float LeadSeconds = 0.06f;
// The most one frame may mix (a frame that took longer than this was a stall, not music).
constexpr float MaxMixSeconds = 0.25f;

} // namespace

AudioOutput::~AudioOutput() { Close(); }

bool AudioOutput::Open() {
  if (device != 0) {
    return true;
  }
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Debug::LogWarning(std::string("No audio device, the game runs silent: ") + SDL_GetError());
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = SampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = Channels;
  wanted.samples = 1024;
  wanted.callback = nullptr;
  SDL_AudioSpec obtained{};
  device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device == 0) {
    engine::Debug::LogWarning(std::string("No audio device, the game runs silent: ") + SDL_GetError());
    return false;
  }
  buffer.assign(static_cast<std::size_t>(SampleRate * MaxMixSeconds) * Channels, 0.0f);
  framesQueued = 0;
  started = false;
  engine::AudioSystem::SetClock(engine::AudioClock::Device);
  return true;
}

void AudioOutput::Close() {
  if (device == 0) {
    return;
  }
  SDL_CloseAudioDevice(device);
  device = 0;
  engine::AudioSystem::SetClock(engine::AudioClock::FrameLoop);
}

void AudioOutput::Feed(float deltaSeconds) {
  if (device == 0) {
    return;
  }
  constexpr int bytesPerFrame = Channels * static_cast<int>(sizeof(float));
  const int queued = static_cast<int>(SDL_GetQueuedAudioSize(device)) / bytesPerFrame;
  const float lead = std::max(LeadSeconds, 2.0f * std::min(deltaSeconds, MaxMixSeconds / 2.0f));
  const int maxFrames = static_cast<int>(buffer.size()) / Channels;
  const int frames = std::min(static_cast<int>(lead * SampleRate) - queued, maxFrames);
  if (frames > 0) {
    engine::AudioSystem::Mix(buffer.data(), frames, Channels, SampleRate);
    if (SDL_QueueAudio(device, buffer.data(), static_cast<Uint32>(frames * bytesPerFrame)) != 0) {
      engine::Debug::LogWarning(std::string("Audio could not be queued: ") + SDL_GetError());
    } else {
      framesQueued += frames;
    }
  }
  if (!started) {
    SDL_PauseAudioDevice(device, 0);
    started = true;
  }
}

void AudioOutput::SetPaused(bool paused) {
  if (device != 0 && started) {
    SDL_PauseAudioDevice(device, paused ? 1 : 0);
  }
}

} // namespace frontend::sdl
