/*
 * Runs a timeline's clock through the stopped, playing and paused states. The first director
 * constructed installs a shared frame hook that advances the enabled directors by the scaled frame
 * time. Reaching the end leads to a stop, a hold or a loop, and stops go through one method, which
 * resets the clock and raises the event.
 */
#include "engine/animation/PlayableDirector.h"

#include "engine/animation/PlaybackRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

PlaybackRegistry<PlayableDirector>& Directors() {
  static PlaybackRegistry<PlayableDirector> directors;
  return directors;
}

// Hooks are wiring and outlive test resets, so this flag is never reset.
bool hookInstalled = false;

void Step() {
  const double dt = Time::DeltaTime();
  const long long frame = Time::FrameCount();
  Directors().ForEach([&](PlayableDirector& director) {
    if (director.IsActiveAndEnabled() && frame >= director.FirstAdvanceFrame()) {
      director.Advance(dt);
    }
  });
}

} // namespace

PlayableDirector::PlayableDirector() {
  if (!hookInstalled) {
    hookInstalled = true;
    Engine::SetFrameHook(FramePhase::Animation, "engine.director", [] { Step(); });
  }
  Directors().Add(this);
}

PlayableDirector::~PlayableDirector() { Directors().Remove(this); }

void PlayableDirector::SetPlayableAsset(std::shared_ptr<TimelineAsset> value) {
  if (value == asset) {
    return;
  }
  // Stopping comes before the swap, so handlers of the stopped event still see the old timeline.
  Stop();
  asset = std::move(value);
}

void PlayableDirector::SetTime(double seconds) {
  time = std::isfinite(seconds) ? std::clamp(seconds, 0.0, Duration()) : 0.0;
}

void PlayableDirector::Play() {
  if (!asset) {
    Debug::LogWarning("PlayableDirector.Play: '" + GetName() + "' has no timeline");
    return;
  }
  if (state == PlayState::Playing) {
    return;
  }
  if (state == PlayState::Stopped) {
    time = 0.0;
  }
  state = PlayState::Playing;
  firstAdvanceFrame = engine::FirstAdvanceFrame();
}

void PlayableDirector::Pause() {
  if (state == PlayState::Playing) {
    state = PlayState::Paused;
  }
}

void PlayableDirector::Resume() {
  if (state == PlayState::Paused) {
    state = PlayState::Playing;
    firstAdvanceFrame = engine::FirstAdvanceFrame();
  }
}

void PlayableDirector::Stop() {
  // Noted before the reset, so stopping an already stopped director raises nothing. The event
  // comes last, which lets a handler call Play without its new state being overwritten.
  const bool wasRunning = state != PlayState::Stopped;
  state = PlayState::Stopped;
  time = 0.0;
  if (wasRunning) {
    stopped.Invoke(this);
  }
}

void PlayableDirector::Advance(double seconds) {
  // The negated comparison rejects NaN along with negative steps.
  if (state != PlayState::Playing || !asset || !(seconds >= 0.0)) {
    return;
  }
  time += seconds;
  const double duration = asset->duration;
  if (time < duration) {
    return;
  }
  switch (wrapMode) {
  case DirectorWrapMode::None: Stop(); break;
  case DirectorWrapMode::Hold: time = duration; break;
  // With a duration of 4, a time of 9.5 wraps to 1.5; a zero duration is handled apart because
  // fmod by 0 gives NaN.
  case DirectorWrapMode::Loop: time = duration > 0.0 ? std::fmod(time, duration) : 0.0; break;
  }
}

void PlayableDirector::OnEnable() {
  if (playOnAwake && asset) {
    Play();
  }
}

void PlayableDirector::OnDisable() { Stop(); }

} // namespace engine
