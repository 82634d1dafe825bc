#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/FFTWindow.h"
#include "engine/audio/SpectrumAnalyzer.h"
#include "engine/core/Component.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

// Plays one clip through an optional mixer group. The playback position moves on the audio clock:
// headless, the frame loop's real (unscaled) time, so a time scale of 0 does not stop the music;
// only Pause does. A looping source wraps at the clip's end, any other stops there and rewinds.
//
// Play on a paused source resumes it; on a playing source it starts over; on a stopped one it
// starts from the position SetTime left (0 after Stop). Changing the clip stops the source.
// Disabling the source (or its object) stops it; enabling it plays when play-on-awake is set.
class AudioSource : public Component {
public:
  AudioSource();
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& Clip() const { return clip; }
  void SetClip(std::shared_ptr<AudioClip> value);
  float Volume() const { return volume; }
  // Clamped to 0..1.
  void SetVolume(float value);
  bool Loop() const { return loop; }
  void SetLoop(bool value) { loop = value; }
  bool PlayOnAwake() const { return playOnAwake; }
  void SetPlayOnAwake(bool value) { playOnAwake = value; }
  const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return output; }
  void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { output = std::move(group); }

  // True from Play until Pause, Stop or the end of a non-looping clip, including a delayed
  // start that is still waiting.
  bool IsPlaying() const { return state == PlayState::Playing; }
  bool IsPaused() const { return state == PlayState::Paused; }
  // Playback position in seconds; 0 without a clip.
  float GetTime() const;
  // A position outside 0..length (or without a clip) is refused with a warning.
  void SetTime(float seconds);

  void Play();
  // Starts after `delaySeconds` of audio time; the position stays put until then.
  void PlayDelayed(float delaySeconds);
  void Pause();
  void UnPause();
  void Stop();

  // Fills `samples` (a power of two, 64..8192 long) with the magnitude spectrum of `channel` of
  // the clip just before the playhead, scaled by the volume. Zeros while not sounding, for a
  // silent clip, or (with an error) for a bad size or channel.
  void GetSpectrumData(std::span<float> samples, int channel, FFTWindow window);

  // Audio clock, called by AudioSystem: moves the playhead on by `seconds`.
  void Advance(double seconds);
  // Adds this source's sound for `frames` output frames from the current position to `out`.
  void MixInto(float* out, int frames, int channels, int sampleRate) const;
  // The first frame whose audio time counts (a start inside a frame skips that frame).
  long long FirstAdvanceFrame() const { return firstAdvanceFrame; }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  enum class PlayState { Stopped, Playing, Paused };

  void StartPlayback(double delay);
  bool Sounding() const { return state == PlayState::Playing && delayLeft <= 0.0 && clip != nullptr; }

  std::shared_ptr<AudioClip> clip;
  std::shared_ptr<AudioMixerGroup> output;
  float volume = 1.0f;
  bool loop = false;
  bool playOnAwake = true;
  PlayState state = PlayState::Stopped;
  double position = 0.0;
  double delayLeft = 0.0;
  long long firstAdvanceFrame = 0;
  SpectrumAnalyzer analyzer;
  std::vector<float> spectrumInput;
};

} // namespace engine
