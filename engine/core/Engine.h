#pragma once

#include <functional>
#include <string>

namespace engine {

// Where a frame hook runs inside one frame. Order of a frame:
//   platform events (main-thread queue first) → input → Start → Update → per-frame streams →
//   timers → routines → tweens → animation and audio → LateUpdate → layout → end-of-frame
//   (deferred destroys) → pending scene loads.
enum class FramePhase { PlatformEvents, Input, AfterUpdate, Timers, Tweens, Animation, Layout, EndOfFrame, Count };

// The frame loop. Tests and the headless runner call Tick with a chosen step; the front end calls
// it with the real frame time. Stand-ins that run on the frame loop (scheduler, tweens, event
// system, audio) install named hooks once; hooks are wiring, so they survive test resets.
class Engine {
public:
  static void Tick(float realDeltaSeconds);
  // Ticks in steps of at most `step` until `seconds` of real time have passed.
  static void Advance(float seconds, float step = 1.0f / 60.0f);

  // Installs or replaces the hook with this name.
  static void SetFrameHook(FramePhase phase, const std::string& name, std::function<void()> hook);
  static void RemoveFrameHook(const std::string& name);

  // Display and power settings: plain values that the front end reads.
  static int TargetFrameRate() { return targetFrameRate; }
  static void SetTargetFrameRate(int value) { targetFrameRate = value; }
  static bool RunInBackground() { return runInBackground; }
  static void SetRunInBackground(bool value) { runInBackground = value; }
  static bool NeverSleep() { return neverSleep; }
  static void SetNeverSleep(bool value) { neverSleep = value; }

  static void Reset();

private:
  static void RunHooks(FramePhase phase);

  static inline int targetFrameRate = -1;
  static inline bool runInBackground = false;
  static inline bool neverSleep = false;
};

} // namespace engine
