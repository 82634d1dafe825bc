/*
 * Stores a clip's format and, optionally, its interleaved samples. Create settles the length and
 * format and leaves the buffer empty; the first successful SetData sizes it to frames times
 * channels. Until then the readers treat the empty buffer as silence. Offsets count frames while
 * the buffer counts single floats, so the methods multiply by the channel count before indexing.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
  // The constructor is private, which make_shared cannot reach, so the object is created with new.
  std::shared_ptr<AudioClip> clip(new AudioClip());
  // One bad value replaces both: 2 channels at 500 Hz becomes mono 44100 Hz. The lower bound also
  // keeps sampleRate above zero, which Length divides by.
  if (channels < 1 || channels > 8 || frequency < 1000 || frequency > 192000) {
    Debug::LogError("AudioClip.Create: bad format for '" + name + "' (" + std::to_string(channels) + " channels, " +
                    std::to_string(frequency) + " Hz); using mono 44100 Hz");
    channels = 1;
    frequency = 44100;
  }
  if (lengthSamples < 0) {
    Debug::LogError("AudioClip.Create: negative length for '" + name + "'");
    lengthSamples = 0;
  }
  clip->clipName = std::move(name);
  clip->lengthSamples = lengthSamples;
  clip->channelCount = channels;
  clip->sampleRate = frequency;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::CreateSilent(std::string name, float seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0f) {
    seconds = 0.0f;
  }
  // Rounds to the nearest frame: 1.5 seconds gives 66150 frames.
  return Create(std::move(name), static_cast<int>(std::lround(seconds * 44100.0f)), 2, 44100);
}

float AudioClip::Length() const { return static_cast<float>(lengthSamples) / static_cast<float>(sampleRate); }

bool AudioClip::SetData(std::span<const float> interleaved, int offsetSamples) {
  if (offsetSamples < 0 || offsetSamples >= lengthSamples) {
    Debug::LogError("AudioClip.SetData: offset " + std::to_string(offsetSamples) + " is outside '" + clipName + "'");
    return false;
  }
  const std::size_t total = static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channelCount);
  // The length and channel count are fixed after Create, so this is true just for the first write;
  // later calls keep what earlier ones wrote.
  if (data.size() != total) {
    data.assign(total, 0.0f);
  }
  const std::size_t start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channelCount);
  // Ten stereo frames hold 20 floats; offset 8 starts at float 16, so at most 4 are copied. The
  // offset check above keeps `total - start` from wrapping below zero.
  const std::size_t count = std::min(interleaved.size(), total - start);
  std::copy_n(interleaved.begin(), count, data.begin() + static_cast<std::ptrdiff_t>(start));
  return true;
}

bool AudioClip::GetData(std::span<float> interleaved, int offsetSamples) const {
  // Clearing first means a failed call, a silent clip and the part past the clip's end all leave
  // zeros, not old buffer content.
  std::fill(interleaved.begin(), interleaved.end(), 0.0f);
  if (offsetSamples < 0 || offsetSamples >= lengthSamples) {
    return false;
  }
  if (data.empty()) {
    return true;
  }
  const std::size_t start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channelCount);
  const std::size_t count = std::min(interleaved.size(), data.size() - start);
  std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(start), count, interleaved.begin());
  return true;
}

float AudioClip::Sample(int frame, int channel) const {
  if (data.empty() || frame < 0 || frame >= lengthSamples || channel < 0 || channel >= channelCount) {
    return 0.0f;
  }
  // Channels of one frame lie side by side: frame 3, channel 1 of a stereo clip is index 3 * 2 + 1
  // = 7.
  return data[static_cast<std::size_t>(frame) * static_cast<std::size_t>(channelCount) +
              static_cast<std::size_t>(channel)];
}

} // namespace engine
