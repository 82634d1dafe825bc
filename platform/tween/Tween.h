#pragma once

#include "engine/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenSettings.h"

#include <functional>
#include <memory>

namespace platform::tween {

class Sequence;

// One running animation: a value tween (Tweener<T>) or a Sequence of them. Tweens play at once
// when made and advance from the next frame on, in the frame loop's tween phase. The handle stays
// valid after the tween ends; IsActive tells whether it still runs.
//
// Time: a delay (waited once, before the first loop), then `loops` loops of Duration() seconds;
// -1 loops is endless. Settings return the tween, so they chain.
// Kill stops it where it is and runs no completion; Complete jumps to the end values and runs the
// completion callback (an endless tween ends at the end of its first loop).
// A tween with a target stops silently, without callbacks, once the target object is destroyed.
// Callbacks may start, kill or complete any tween; an exception in one is logged.
// A tween put into a sequence is driven by it and cannot be played on its own.
class Tween : public std::enable_shared_from_this<Tween> {
public:
  using Callback = std::function<void()>;

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetEase(Ease value);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetUpdate(UpdateType value);
  Tween& SetAutoKill(AutoKill value);
  // The object this tween animates, for Tweens::Kill(target) and for stopping when it is destroyed.
  Tween& SetTarget(const engine::Object* target);
  Tween& OnUpdate(Callback callback);
  Tween& OnComplete(Callback callback);
  Tween& OnKill(Callback callback);

  void Play();
  void Pause();
  void TogglePause();
  void PlayForward();
  // Plays towards the start; it stops there (no completion).
  void PlayBackwards();
  // Back to the start values, and plays forwards.
  void Restart(IncludeDelay delay = IncludeDelay::Yes);
  // Jumps to `seconds` after the delay (loops counted), running the callbacks on the way.
  void Goto(float seconds, AndPlay andPlay = AndPlay::No);
  void Complete();
  void Kill(CompleteFirst complete = CompleteFirst::No);

  bool IsActive() const { return active; }
  bool IsPlaying() const { return active && playing; }
  bool IsComplete() const { return completed; }
  bool IsBackwards() const { return backwards; }
  bool IsNested() const { return parent != nullptr; }
  // One loop, in seconds.
  float Duration() const { return duration; }
  // Every loop, without the delay; infinity for endless loops.
  double FullDuration() const;
  float Delay() const { return delay; }
  int Loops() const { return loops; }
  // Seconds played since the delay, loops counted.
  double Elapsed() const { return position; }
  Ease GetEase() const { return ease; }
  UpdateType GetUpdateType() const { return updateType; }
  const engine::Object* Target() const { return target; }

protected:
  Tween();

  // Runs once, the first time the tween leaves its delay: tweens capture their start values here.
  virtual void Startup() {}
  // Shows the tween `loopTime` seconds into a loop (mirrored already for the way back of a yoyo).
  virtual void Apply(int loop, float loopTime) = 0;
  // Puts the tween back to its start for a restart, without callbacks.
  virtual void Rewind() = 0;
  // Ends the children of a sequence with it.
  virtual void OnKilled() {}

  float duration = 0.0f;
  Ease ease = DefaultEase;

private:
  friend class Sequence;
  friend class TweenManager;

  enum class Notify { Yes, No };

  // The manager's per-frame step, on root tweens only.
  void Step(float deltaSeconds);
  // Moves to a position after the delay and shows it; completes at the end.
  void MoveTo(double newPosition, bool forceComplete = false);
  // Seconds from the tween's start, delay included: how a sequence places it.
  double SpanPosition() const { return delayElapsed + position; }
  double Span() const { return delay + FullDuration(); }
  void DriveTo(double spanPosition);
  void RewindAll();
  bool TargetGone() const;
  void KillInternal(Notify notify);

  float delay = 0.0f;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  UpdateType updateType = UpdateType::Scaled;
  AutoKill autoKill = AutoKill::Yes;
  const engine::Object* target = nullptr;
  std::weak_ptr<const int> targetLife;
  // Shared so a running callback survives being replaced or its tween being killed.
  std::shared_ptr<const Callback> onUpdate;
  std::shared_ptr<const Callback> onComplete;
  std::shared_ptr<const Callback> onKill;

  double position = 0.0;
  double delayElapsed = 0.0;
  long long createdFrame = 0;
  bool active = true;
  bool playing = true;
  bool backwards = false;
  bool started = false;
  bool completed = false;
  Sequence* parent = nullptr;
};

using TweenPtr = std::shared_ptr<Tween>;

} // namespace platform::tween
