#pragma once

#include <cstddef>

namespace engine {

class AudioSource;

// Which clock moves playback on. Headless (no device open) the frame loop's real time is the
// master; once the front end opens a device, the samples it pulls are.
enum class AudioClock { FrameLoop, Device };

// The engine's audio runtime: every live AudioSource, the per-frame step of their playheads, and
// the mix the front end sends to the device.
class AudioSystem {
public:
  static AudioClock Clock() { return clock; }
  static void SetClock(AudioClock value) { clock = value; }
  // Seconds between a sample leaving the mix and the player hearing it (what the device still
  // holds and queues); the front end keeps it current, headless it is 0. A source is heard at its
  // position minus this.
  static double OutputLatency() { return outputLatency; }
  static void SetOutputLatency(double seconds) { outputLatency = seconds > 0.0 ? seconds : 0.0; }

  // Overwrites `out` (interleaved, frames × channels) with the sum of every sounding source,
  // scaled by its volume and mixer group. Main thread only: the front end calls it once a frame
  // and queues the result with the device. With the Device clock the mix moves every playhead on
  // by frames / sampleRate seconds; with the FrameLoop clock it reads from the current positions
  // and moves nothing. Bad arguments leave `out` as it is (zeroed when it can be).
  static void Mix(float* out, int frames, int channels, int sampleRate);

  static std::size_t SourceCount();

  // Called by AudioSource.
  static void Register(AudioSource* source);
  static void Unregister(AudioSource* source);

  static void Reset();

private:
  static void Step();

  static inline AudioClock clock = AudioClock::FrameLoop;
  static inline double outputLatency = 0.0;
};

} // namespace engine
