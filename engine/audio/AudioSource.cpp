/*
 * Keeps one playhead over a clip and turns it into samples. The control calls only change the
 * state, the position and the remaining delay; Advance moves the playhead, while MixInto and
 * GetSpectrumData read it without moving it. With the device clock, AudioSystem mixes all sources
 * first and advances them afterwards, so each block begins where the previous one ended.
 */
#include "engine/audio/AudioSource.h"

#include "engine/animation/PlaybackRegistry.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/time/GameClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::AudioSource() { AudioSystem::Register(this); }

AudioSource::~AudioSource() {
  GameClock::StopFollowing(this);
  AudioSystem::Unregister(this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
  if (value == clip) {
    return;
  }
  // Runs before the swap, so that a position or delay belonging to the old clip does not carry
  // over to the new one.
  Stop();
  clip = std::move(value);
}

// Non-finite input becomes 0, because clamp alone would let NaN through.
void AudioSource::SetVolume(float value) { volume = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

float AudioSource::GetTime() const { return clip ? static_cast<float>(position) : 0.0f; }

void AudioSource::SetTime(float seconds) {
  if (!clip) {
    Debug::LogWarning("AudioSource.SetTime: '" + GetName() + "' has no clip");
    return;
  }
  if (!std::isfinite(seconds) || seconds < 0.0f || seconds > clip->Length()) {
    Debug::LogWarning("AudioSource.SetTime: " + std::to_string(seconds) + " s is outside clip '" + clip->Name() +
                      "' on '" + GetName() + "'");
    return;
  }
  position = seconds;
}

void AudioSource::StartPlayback(double delay) {
  if (!clip) {
    Debug::LogWarning("AudioSource.Play: '" + GetName() + "' has no clip");
    return;
  }
  // Resuming keeps the position and whatever delay was left at the pause. A paused source given a
  // positive delay takes the other branch: it also keeps its position, but waits out the new delay
  // first.
  if (state == PlayState::Paused && delay <= 0.0) {
    state = PlayState::Playing;
  } else {
    if (state == PlayState::Playing) {
      position = 0.0;
    }
    state = PlayState::Playing;
    delayLeft = delay;
  }
  // AudioSystem::Step skips this source until that frame, so time from before the start is not
  // counted as played.
  firstAdvanceFrame = engine::FirstAdvanceFrame();
}

void AudioSource::Play() { StartPlayback(0.0); }

void AudioSource::PlayDelayed(float delaySeconds) {
  StartPlayback(std::isfinite(delaySeconds) ? std::max(0.0f, delaySeconds) : 0.0f);
}

void AudioSource::Pause() {
  if (state == PlayState::Playing) {
    state = PlayState::Paused;
  }
}

void AudioSource::UnPause() {
  if (state == PlayState::Paused) {
    state = PlayState::Playing;
    firstAdvanceFrame = engine::FirstAdvanceFrame();
  }
}

void AudioSource::Stop() {
  state = PlayState::Stopped;
  position = 0.0;
  delayLeft = 0.0;
}

void AudioSource::Advance(double seconds) {
  if (state != PlayState::Playing || !clip || seconds <= 0.0) {
    return;
  }
  if (delayLeft > 0.0) {
    delayLeft -= seconds;
    if (delayLeft > 0.0) {
      return;
    }
    // Only the part of the step beyond the delay is played: with 0.01 s left and a step of 0.016
    // s, delayLeft becomes -0.006 and the playhead moves by 0.006 s.
    seconds = -delayLeft;
    delayLeft = 0.0;
  }
  position += seconds;
  const double length = clip->Length();
  if (position >= length) {
    if (loop && length > 0.0) {
      // Keeps the overshoot so that loops stay in time: 2.5 s in a 2 s clip becomes 0.5 s, and so
      // does 4.5 s.
      position = std::fmod(position, length);
    } else {
      Stop();
    }
  }
}

void AudioSource::MixInto(float* out, int frames, int channels, int sampleRate) const {
  if (!Sounding() || !clip->HasData() || volume <= 0.0f) {
    return;
  }
  const float gain = volume * (output ? output->Gain() : 1.0f) * AudioListener::Volume();
  if (gain <= 0.0f) {
    return;
  }
  const int clipChannels = clip->Channels();
  const double clipRate = clip->Frequency();
  const double length = clip->Length();
  const double step = 1.0 / sampleRate;
  for (int i = 0; i < frames; ++i) {
    double t = position + i * step;
    if (t >= length) {
      if (!loop || length <= 0.0) {
        break;
      }
      t = std::fmod(t, length);
    }
    const double exact = t * clipRate;
    const int frame = static_cast<int>(exact);
    const float frac = static_cast<float>(exact - frame);
    // The last frame has no right-hand neighbour: a loop blends into frame 0 to avoid a step at
    // the seam, any other clip holds its last value.
    const int next = (frame + 1 < clip->Samples()) ? frame + 1 : (loop ? 0 : frame);
    for (int c = 0; c < channels; ++c) {
      // Mono feeds every output channel; otherwise clip channels repeat, so stereo into four
      // outputs reads 0, 1, 0, 1.
      const int source = clipChannels == 1 ? 0 : c % clipChannels;
      const float a = clip->Sample(frame, source);
      const float b = clip->Sample(next, source);
      out[i * channels + c] += (a + (b - a) * frac) * gain;
    }
  }
}

void AudioSource::GetSpectrumData(std::span<float> samples, int channel, FFTWindow window) {
  std::fill(samples.begin(), samples.end(), 0.0f);
  const int bins = static_cast<int>(samples.size());
  if (!SpectrumAnalyzer::IsValidSize(bins)) {
    Debug::LogError("AudioSource.GetSpectrumData: " + std::to_string(bins) +
                    " is not a power of two between 64 and 8192");
    return;
  }
  if (!clip || channel < 0 || channel >= clip->Channels()) {
    if (clip) {
      Debug::LogError("AudioSource.GetSpectrumData: clip '" + clip->Name() + "' has no channel " +
                      std::to_string(channel));
    }
    return;
  }
  if (!Sounding() || !clip->HasData()) {
    return;
  }
  const int count = bins * 2;
  spectrumInput.resize(static_cast<std::size_t>(count));
  const int head = static_cast<int>(position * clip->Frequency());
  const int total = clip->Samples();
  for (int i = 0; i < count; ++i) {
    int frame = head - count + i;
    if (frame < 0 && loop && total > 0) {
      // The % operator keeps the sign of its left side, hence the second pass: with 100 frames,
      // -130 gives -30, then 70.
      frame = ((frame % total) + total) % total;
    }
    spectrumInput[static_cast<std::size_t>(i)] = clip->Sample(frame, channel) * volume;
  }
  analyzer.Compute(spectrumInput, samples, window);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) {
    Play();
  }
}

void AudioSource::OnDisable() { Stop(); }

} // namespace engine
