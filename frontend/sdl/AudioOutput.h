#pragma once

#include <SDL.h>

#include <vector>

namespace frontend::sdl {

// The SDL audio device, fed from the engine's mixer on the main thread. Each frame tops the
// device's queue up to a short lead (a few frames' worth), so what the mixer has advanced the
// playheads by is what the device has been given to play: the music's time follows the sound.
// While the device is open the engine's audio clock is the device; closing it gives the clock
// back to the frame loop.
class AudioOutput {
public:
  static constexpr int SampleRate = 48000;
  static constexpr int Channels = 2;

  AudioOutput() = default;
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // False (logged) when there is no device; the game then runs on the frame-loop clock.
  bool Open();
  void Close();
  bool IsOpen() const { return device != 0; }
  // Tops the queue up for a frame of `deltaSeconds`.
  void Feed(float deltaSeconds);
  // Holds or resumes the device (the application went to the background or came back).
  void SetPaused(bool paused);
  // Sample frames handed to the device so far.
  long long FramesQueued() const { return framesQueued; }

private:
  SDL_AudioDeviceID device = 0;
  std::vector<float> buffer;
  long long framesQueued = 0;
  bool started = false;
};

} // namespace frontend::sdl
