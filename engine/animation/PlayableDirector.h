#pragma once

#include "engine/animation/TimelineAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

#include <memory>

namespace engine {

enum class PlayState { Stopped, Playing, Paused };

// What a timeline does at its end: None stops it (time back to 0, the stopped event raised),
// Hold keeps it playing on its last frame, Loop starts it over.
enum class DirectorWrapMode { None, Hold, Loop };

// Plays a timeline on scaled time, the same clock as the scheduler's timers, so a time scale of
// 0 holds it. Play starts a stopped director from 0 and resumes a paused one; on a playing one it
// does nothing. Switching the director (or its object) off stops it; switching it on plays it
// when play-on-awake is set.
class PlayableDirector : public Component {
public:
  PlayableDirector();
  ~PlayableDirector() override;

  const std::shared_ptr<TimelineAsset>& PlayableAsset() const { return asset; }
  // Stops the director first.
  void SetPlayableAsset(std::shared_ptr<TimelineAsset> value);
  // The timeline's length; 0 without one.
  double Duration() const { return asset ? asset->duration : 0.0; }
  double GetTime() const { return time; }
  // Clamped to 0..Duration.
  void SetTime(double seconds);
  PlayState State() const { return state; }
  DirectorWrapMode ExtrapolationMode() const { return wrapMode; }
  void SetExtrapolationMode(DirectorWrapMode value) { wrapMode = value; }
  bool PlayOnAwake() const { return playOnAwake; }
  void SetPlayOnAwake(bool value) { playOnAwake = value; }

  // Without a timeline this logs a warning and does nothing.
  void Play();
  void Pause();
  void Resume();
  // Back to 0; raises Stopped() when it was playing or paused.
  void Stop();

  // Raised with the director when it stops (Stop, the end of a None timeline, switching off).
  Signal<PlayableDirector*>& Stopped() { return stopped; }

  // Moves the director on by `seconds` (the frame hook passes the scaled delta).
  void Advance(double seconds);
  long long FirstAdvanceFrame() const { return firstAdvanceFrame; }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  std::shared_ptr<TimelineAsset> asset;
  double time = 0.0;
  PlayState state = PlayState::Stopped;
  DirectorWrapMode wrapMode = DirectorWrapMode::None;
  bool playOnAwake = true;
  long long firstAdvanceFrame = 0;
  Signal<PlayableDirector*> stopped;
};

} // namespace engine
