#pragma once

namespace engine {

struct TimeState {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  double time = 0.0;
  double unscaledTime = 0.0;
  long long frameCount = 0;
};

// Frame time, as the frame loop sets it. Scaled values follow the time scale (0 freezes them);
// unscaled values follow the real clock that drives Engine::Tick.
class Time {
public:
  static float DeltaTime() { return state.deltaTime; }
  static float UnscaledDeltaTime() { return state.unscaledDeltaTime; }
  static float TimeScale() { return state.timeScale; }
  static void SetTimeScale(float scale);
  // Scaled seconds since start.
  static double TimeSinceStart() { return state.time; }
  // Real seconds since start (the frame loop's clock).
  static double UnscaledTime() { return state.unscaledTime; }
  static double RealtimeSinceStartup() { return state.unscaledTime; }
  static long long FrameCount() { return state.frameCount; }

  static void Reset() { state = TimeState{}; }

private:
  friend class Engine;
  static inline TimeState state{};
};

} // namespace engine
