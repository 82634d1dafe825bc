/*
 * Turns the mixer's output into a spectrum held in one static array for all readers. Sample fills
 * its own buffer from the device's tap or from a mix it makes itself, then has the analyzer write
 * straight into the shared array. A reference got from Samples therefore shows the newest values
 * without another call.
 */
#include "hud/equalizers/AudioSpectrumSampler.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"

namespace Marivel::Assets::InternalAssets::Scripts::LineEqualizers {

namespace {
constexpr int SAMPLE_RATE = 48000;
} // namespace

AudioSpectrumSampler::Spectrum& AudioSpectrumSampler::Shared() {
  static Spectrum spectrum{};
  // Registered once, on first use; the reset zeroes the bands so that no old spectrum is carried
  // over.
  static const bool registered = engine::StaticResets::Register("AudioSpectrumSampler", [] { spectrum.fill(0.0f); });
  (void)registered;
  return spectrum;
}

const AudioSpectrumSampler::Spectrum& AudioSpectrumSampler::Samples() { return Shared(); }

void AudioSpectrumSampler::Sample() {
  // Once a frame, however many samplers a scene holds.
  const long long frame = engine::Time::FrameCount();
  if (frame == lastFrame) {
    return;
  }
  lastFrame = frame;
  // ReadOutputTap is given no length, so the tap has to match the buffer: 1024 * 2 = 2048 samples.
  static_assert(engine::AudioSystem::OUTPUT_TAP_FRAMES == SPECTRUM_SIZE * 2);
  if (engine::AudioSystem::Clock() == engine::AudioClock::Device) {
    engine::AudioSystem::ReadOutputTap(output.data());
  } else {
    // No device pulls the mix: what it would play now, stereo, first channel kept.
    constexpr int frames = SPECTRUM_SIZE * 2;
    engine::AudioSystem::Mix(mixBuffer.data(), frames, 2, SAMPLE_RATE);
    for (int i = 0; i < frames; ++i) {
      // The two channels are interleaved: sample 3 of the first channel is at mixBuffer[6].
      output[static_cast<std::size_t>(i)] = mixBuffer[static_cast<std::size_t>(i) * 2];
    }
  }
  analyzer.Compute(output, Shared(), engine::FFTWindow::BlackmanHarris);
}

} // namespace Marivel::Assets::InternalAssets::Scripts::LineEqualizers
