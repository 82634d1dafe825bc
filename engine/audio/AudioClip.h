#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Sound data: a name, a length and a format, and optionally the samples (interleaved floats in
// -1..1). A clip without samples is a silent clip of its length: it plays, loops and reports its
// time like any other, which is what headless runs use for songs that were never decoded.
class AudioClip {
public:
  // `lengthSamples` is the number of sample frames (one sample per channel each). Bad formats are
  // logged and replaced by mono 44100 Hz; a negative length becomes 0.
  static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
  // A silent clip of `seconds` at 44100 Hz, stereo.
  static std::shared_ptr<AudioClip> CreateSilent(std::string name, float seconds);

  const std::string& Name() const { return clipName; }
  void SetName(std::string value) { clipName = std::move(value); }
  // Length in seconds.
  float Length() const;
  int Samples() const { return lengthSamples; }
  int Channels() const { return channelCount; }
  int Frequency() const { return sampleRate; }
  bool HasData() const { return !data.empty(); }

  // Copies interleaved samples in from `offsetSamples` (a frame index); what does not fit is cut.
  // The first call makes the clip hold data (silence where nothing was written). False when the
  // offset is outside the clip.
  bool SetData(std::span<const float> interleaved, int offsetSamples = 0);
  // Copies interleaved samples out from `offsetSamples`; zeros past the end or for a silent clip.
  bool GetData(std::span<float> interleaved, int offsetSamples = 0) const;
  // One sample of one channel at a frame index; 0 outside the clip or without data.
  float Sample(int frame, int channel) const;

private:
  AudioClip() = default;

  std::string clipName;
  int lengthSamples = 0;
  int channelCount = 1;
  int sampleRate = 44100;
  std::vector<float> data;
};

} // namespace engine
