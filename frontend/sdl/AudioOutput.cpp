#include "frontend/sdl/AudioOutput.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"

#include <algorithm>
#include <string>

namespace frontend::sdl {
namespace {

// The most one frame may mix (a frame that took longer than this was a stall, not music).
constexpr float MaxMixSeconds = 0.25f;
// A frame counts at most this long when guessing the next one (a stall says nothing about it).
constexpr float LongestExpectedFrame = 0.05f;
// Kept queued beyond the next frame's need: the device takes whole buffers, so one must always be
// there, and a little more rides out a frame that ends late.
constexpr int SpareBuffers = 1;
constexpr float SpareSeconds = 0.002f;

constexpr int BytesPerFrame = AudioOutput::Channels * static_cast<int>(sizeof(float));

} // namespace

AudioOutput::~AudioOutput() { Close(); }

bool AudioOutput::Open(int deviceSampleRate) {
  if (device != 0) {
    return true;
  }
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Debug::LogWarning(std::string("No audio device, the game runs silent: ") + SDL_GetError());
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = deviceSampleRate > 0 ? deviceSampleRate : SampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = Channels;
  wanted.samples = DeviceBufferFrames;
  wanted.callback = nullptr;
  SDL_AudioSpec obtained{};
  // The buffer size may change (some devices only take larger ones); SDL converts the rest.
  device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device == 0) {
    engine::Debug::LogWarning(std::string("No audio device, the game runs silent: ") + SDL_GetError());
    return false;
  }
  // Counted at the mix's rate, which is what the queue holds.
  bufferFrames =
      obtained.samples > 0
          ? static_cast<int>(static_cast<long long>(obtained.samples) * SampleRate / std::max(obtained.freq, 1))
          : DeviceBufferFrames;
  buffer.assign(static_cast<std::size_t>(SampleRate * MaxMixSeconds) * Channels, 0.0f);
  framesQueued = 0;
  underruns = 0;
  started = false;
  paused = false;
  engine::AudioSystem::SetClock(engine::AudioClock::Device);
  engine::AudioSystem::SetOutputLatency(0.0);
  engine::Debug::Log("Audio device open: " + std::to_string(obtained.freq) + " Hz, buffer of " +
                     std::to_string(obtained.samples) + " samples");
  return true;
}

void AudioOutput::Close() {
  if (device == 0) {
    return;
  }
  SDL_CloseAudioDevice(device);
  device = 0;
  engine::AudioSystem::SetClock(engine::AudioClock::FrameLoop);
  engine::AudioSystem::SetOutputLatency(0.0);
}

int AudioOutput::QueuedFrames() const {
  return device != 0 ? static_cast<int>(SDL_GetQueuedAudioSize(device) / BytesPerFrame) : 0;
}

double AudioOutput::QueuedSeconds() const { return static_cast<double>(QueuedFrames()) / SampleRate; }

double AudioOutput::LatencySeconds() const {
  if (device == 0) {
    return 0.0;
  }
  // The buffer in play is half played on average.
  return (QueuedFrames() + 0.5 * bufferFrames) / SampleRate;
}

void AudioOutput::UpdateClock() {
  if (device != 0 && started) {
    engine::AudioSystem::SetOutputLatency(LatencySeconds());
  }
}

void AudioOutput::Feed(float deltaSeconds) {
  if (device == 0) {
    return;
  }
  const int queued = QueuedFrames();
  if (started && !paused && queued == 0) {
    ++underruns;
    engine::Debug::LogWarning("Audio underrun: the device ran out of sound (" + std::to_string(underruns) + " so far)");
  }
  const float step = std::clamp(deltaSeconds, 0.0f, LongestExpectedFrame);
  frameSeconds += 0.1f * (step - frameSeconds);
  const int lead = static_cast<int>((frameSeconds + SpareSeconds) * SampleRate) + SpareBuffers * bufferFrames;
  const int maxFrames = static_cast<int>(buffer.size()) / Channels;
  const int frames = std::min(lead - queued, maxFrames);
  if (frames > 0) {
    engine::AudioSystem::Mix(buffer.data(), frames, Channels, SampleRate);
    if (SDL_QueueAudio(device, buffer.data(), static_cast<Uint32>(frames * BytesPerFrame)) != 0) {
      engine::Debug::LogWarning(std::string("Audio could not be queued: ") + SDL_GetError());
    } else {
      framesQueued += frames;
    }
  }
  if (!started) {
    SDL_PauseAudioDevice(device, 0);
    started = true;
  }
  engine::AudioSystem::SetOutputLatency(LatencySeconds());
}

void AudioOutput::SetPaused(bool value) {
  paused = value;
  if (device != 0 && started) {
    SDL_PauseAudioDevice(device, value ? 1 : 0);
  }
}

} // namespace frontend::sdl
