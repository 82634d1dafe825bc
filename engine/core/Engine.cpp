/*
 * Runs one frame as a fixed sequence: set the time values, drain posted callbacks, then run
 * World's steps between named hooks grouped by phase. Hooks go through SafeInvoke, so one that
 * throws does not stop the rest of the frame. Advance repeats that frame in small steps.
 */
#include "engine/core/Engine.h"

#include "engine/core/Invoke.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/time/GameClock.h"

#include <array>
#include <cmath>
#include <vector>

namespace engine {
namespace {

struct Hook {
  std::string name;
  std::function<void()> run;
};

std::array<std::vector<Hook>, static_cast<std::size_t>(FramePhase::Count)>& Hooks() {
  static std::array<std::vector<Hook>, static_cast<std::size_t>(FramePhase::Count)> hooks;
  return hooks;
}

} // namespace

void Engine::SetFrameHook(FramePhase phase, const std::string& name, std::function<void()> hook) {
  // The name is cleared from every phase first, so reinstalling can move a hook to another phase;
  // it goes to the end of that list.
  RemoveFrameHook(name);
  Hooks()[static_cast<std::size_t>(phase)].push_back({name, std::move(hook)});
}

void Engine::RemoveFrameHook(const std::string& name) {
  for (auto& list : Hooks()) {
    std::erase_if(list, [&](const Hook& h) { return h.name == name; });
  }
}

void Engine::RunHooks(FramePhase phase) {
  auto& list = Hooks()[static_cast<std::size_t>(phase)];
  for (std::size_t i = 0; i < list.size(); ++i) {
    SafeInvoke(list[i].name.c_str(), list[i].run);
  }
}

void Engine::Tick(float realDeltaSeconds) {
  // A NaN, infinite or negative delta becomes 0: the frame still runs and counts, but unscaled
  // time stands still.
  if (!std::isfinite(realDeltaSeconds) || realDeltaSeconds < 0.0f) {
    realDeltaSeconds = 0.0f;
  }
  TimeState& t = Time::state;
  t.frameCount += 1;
  t.unscaledDeltaTime = realDeltaSeconds;
  // Locked to the music while a song sets the pace, else the frame clock scaled.
  t.deltaTime = GameClock::Steer(realDeltaSeconds * t.timeScale);
  t.unscaledTime += realDeltaSeconds;
  t.time += t.deltaTime;

  World::SetInFrame(true);
  MainThreadQueue::Drain();
  RunHooks(FramePhase::PlatformEvents);
  RunHooks(FramePhase::Input);
  World::RunStarts();
  World::RunUpdates();
  RunHooks(FramePhase::AfterUpdate);
  RunHooks(FramePhase::Timers);
  RoutineRunner::RunFrame();
  RunHooks(FramePhase::Tweens);
  RunHooks(FramePhase::Animation);
  World::RunLateUpdates();
  RunHooks(FramePhase::Layout);
  RunHooks(FramePhase::EndOfFrame);
  // Comes after the last hooks, so they can still see objects whose destruction was deferred.
  World::FlushDestroys();
  SceneManager::ProcessPendingLoads();
  World::SetInFrame(false);
}

void Engine::Advance(float seconds, float step) {
  // A step of 0 or less would never use up the time left.
  if (step <= 0.0f) {
    step = 1.0f / 60.0f;
  }
  float left = seconds;
  // 0.05 s in steps of 0.02 gives 0.02, 0.02 and 0.01; the small threshold keeps float rounding
  // from adding a near-empty frame.
  while (left > 1e-6f) {
    float dt = left < step ? left : step;
    Tick(dt);
    left -= dt;
  }
}

void Engine::Reset() {
  targetFrameRate = -1;
  runInBackground = false;
  neverSleep = false;
}

static const bool registered = StaticResets::Register("Engine", [] { Engine::Reset(); });

} // namespace engine
