#pragma once

#include <SDL.h>

#include <vector>

namespace frontend::sdl {

// The SDL audio device, fed from the engine's mixer on the main thread. The device plays in small
// buffers (DeviceBufferFrames) and each frame tops its queue up to just past what the next frame
// will need, so little music sits between the mix and the speaker. Before every frame the output
// latency (what is still queued plus the device buffer in play) goes to the engine, which places
// what the player hears at the mixed position minus that; the battle's clock follows it.
// A queue found empty while playing is an underrun: logged and counted.
// While the device is open the engine's audio clock is the device; closing it gives the clock
// back to the frame loop.
class AudioOutput {
public:
  static constexpr int SampleRate = 48000;
  static constexpr int Channels = 2;
  // Sample frames per device buffer (5.3 ms at 48 kHz).
  static constexpr int DeviceBufferFrames = 256;

  AudioOutput() = default;
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // False (logged) when there is no device; the game then runs on the frame-loop clock.
  // `deviceSampleRate` is the rate asked of the device while the mix stays at SampleRate: another
  // value plays the mix that much fast or slow, as a device with an inexact clock would.
  bool Open(int deviceSampleRate = SampleRate);
  void Close();
  bool IsOpen() const { return device != 0; }
  // Tells the engine how far behind the mix the player hears it; call before each frame.
  void UpdateClock();
  // Tops the queue up for a frame of `deltaSeconds`.
  void Feed(float deltaSeconds);
  // Holds or resumes the device (the application went to the background or came back).
  void SetPaused(bool paused);
  // Sample frames handed to the device so far.
  long long FramesQueued() const { return framesQueued; }
  // Seconds of mixed sound not yet taken by the device, and the whole output latency.
  double QueuedSeconds() const;
  double LatencySeconds() const;
  // The device's buffer as obtained, in sample frames.
  int BufferFrames() const { return bufferFrames; }
  // Times the device found the queue empty while playing.
  long long Underruns() const { return underruns; }

private:
  int QueuedFrames() const;

  SDL_AudioDeviceID device = 0;
  std::vector<float> buffer;
  long long framesQueued = 0;
  long long underruns = 0;
  int bufferFrames = DeviceBufferFrames;
  // Smoothed frame time: what the next frame will need from the queue.
  float frameSeconds = 1.0f / 60.0f;
  bool started = false;
  bool paused = false;
};

} // namespace frontend::sdl
