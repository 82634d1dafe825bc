/*
 * Holds one playback time, 0.08 until it is set; the setter stores the value as given.
 */
#pragma once

namespace Common::Synchronization {

class InterpolationConfiguration {
public:
  float PlaybackTime() const { return playbackTime; }
  void SetPlaybackTime(float value) { playbackTime = value; }

private:
  float playbackTime = 0.08f;
};

} // namespace Common::Synchronization
