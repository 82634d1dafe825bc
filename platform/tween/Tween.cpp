/*
 * Turns elapsed time into calls of Apply. A root tween gets its time through Step and a nested one
 * through DriveTo; both end in MoveTo, which clamps the position, runs Startup once, shows the
 * value and then decides completion. Callbacks may kill or move the tween they belong to, so
 * MoveTo tests active again after each stage that can run them. Apart from Kill, the playback
 * controls leave a nested tween alone, because its parent drives its time.
 */
#include "platform/tween/Tween.h"

#include "engine/core/Invoke.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace platform::tween {
namespace {

// Callbacks are invoked through a copy of their holder, so one that replaces itself or kills its
// tween never destroys the function it is running in.
void Invoke(const char* where, const std::shared_ptr<const Tween::Callback>& holder) {
  if (auto callback = holder) {
    if (*callback) {
      engine::SafeInvoke(where, *callback);
    }
  }
}

std::shared_ptr<const Tween::Callback> Hold(Tween::Callback callback) {
  if (!callback) {
    return nullptr;
  }
  return std::make_shared<const Tween::Callback>(std::move(callback));
}

} // namespace

Tween::Tween() : createdFrame(engine::Time::FrameCount()) {}

Tween& Tween::SetEase(Ease value) {
  ease = value;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  loops = count < 0 ? -1 : std::max(count, 1);
  loopType = type;
  return *this;
}

Tween& Tween::SetUpdate(UpdateType value) {
  updateType = value;
  return *this;
}

Tween& Tween::SetAutoKill(AutoKill value) {
  autoKill = value;
  return *this;
}

Tween& Tween::SetTarget(const engine::Object* value) {
  target = value;
  // The raw pointer only serves to compare targets; the life token tells whether the object still
  // exists.
  targetLife = value != nullptr ? value->LifeToken() : std::weak_ptr<const int>{};
  return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
  onUpdate = Hold(std::move(callback));
  return *this;
}

Tween& Tween::OnComplete(Callback callback) {
  onComplete = Hold(std::move(callback));
  return *this;
}

Tween& Tween::OnKill(Callback callback) {
  onKill = Hold(std::move(callback));
  return *this;
}

double Tween::FullDuration() const {
  if (loops < 0) {
    return std::numeric_limits<double>::infinity();
  }
  return static_cast<double>(duration) * loops;
}

void Tween::Play() {
  if (!active || parent != nullptr) {
    return;
  }
  // A tween already at the end it would run to stays stopped; a completed one needs Restart or
  // Goto.
  if (backwards ? (position <= 0.0 && delayElapsed >= delay) : completed) {
    return;
  }
  playing = true;
}

void Tween::Pause() {
  if (parent == nullptr) {
    playing = false;
  }
}

void Tween::TogglePause() {
  if (playing) {
    Pause();
  } else {
    Play();
  }
}

void Tween::PlayForward() {
  if (!active || parent != nullptr) {
    return;
  }
  backwards = false;
  Play();
}

void Tween::PlayBackwards() {
  if (!active || parent != nullptr) {
    return;
  }
  backwards = true;
  Play();
}

void Tween::Restart(IncludeDelay includeDelay) {
  if (!active || parent != nullptr) {
    return;
  }
  RewindAll();
  delayElapsed = includeDelay == IncludeDelay::Yes ? 0.0 : delay;
  backwards = false;
  playing = true;
}

void Tween::Goto(float seconds, AndPlay andPlay) {
  if (!active || parent != nullptr) {
    return;
  }
  delayElapsed = delay;
  MoveTo(std::isfinite(seconds) ? seconds : 0.0);
  if (active) {
    playing = andPlay == AndPlay::Yes && !completed;
  }
}

void Tween::Complete() {
  if (!active || parent != nullptr || completed) {
    return;
  }
  delayElapsed = delay;
  backwards = false;
  MoveTo(loops < 0 ? duration : FullDuration(), true);
}

void Tween::Kill(CompleteFirst complete) {
  if (!active) {
    return;
  }
  if (complete == CompleteFirst::Yes) {
    Complete();
  }
  // Complete may already have killed it through auto-kill, and the kill callback must not run
  // twice.
  if (active) {
    KillInternal(Notify::Yes);
  }
}

void Tween::Step(float deltaSeconds) {
  if (!active || !playing || parent != nullptr) {
    return;
  }
  // Made during this frame: it begins with the next one.
  if (engine::Time::FrameCount() <= createdFrame) {
    return;
  }
  // Tested before a zero delta returns, so a tween frozen at time scale 0 still ends with its
  // target.
  if (TargetGone()) {
    KillInternal(Notify::No);
    return;
  }
  if (!(deltaSeconds > 0.0f)) {
    return;
  }
  double dt = deltaSeconds;
  // Time left over from the delay goes into the first loop: with a delay of 0.5, 0.4 already
  // waited and a step of 0.25, the tween moves to 0.15.
  if (!backwards && delayElapsed < delay) {
    delayElapsed += dt;
    if (delayElapsed < delay) {
      return;
    }
    dt = delayElapsed - delay;
    delayElapsed = delay;
  }
  MoveTo(position + (backwards ? -dt : dt));
}

void Tween::MoveTo(double newPosition, bool forceComplete) {
  if (!active) {
    return;
  }
  if (TargetGone()) {
    KillInternal(Notify::No);
    return;
  }
  const double total = FullDuration();
  const bool finite = std::isfinite(total);
  newPosition = std::clamp(newPosition, 0.0, total);
  if (!started) {
    started = true;
    engine::SafeInvoke("tween start", [this] { Startup(); });
  }
  position = newPosition;

  int loop = 0;
  double local = 0.0;
  if (duration > 0.0f) {
    if (forceComplete && !finite) {
      local = duration;
    } else if (finite && newPosition >= total) {
      // The exact end belongs to the last loop: 3 loops of 2 seconds at position 6 give loop 2 at
      // 2.0, where the division below would give loop 3 at 0.
      loop = loops - 1;
      local = duration;
    } else {
      double whole = std::floor(newPosition / duration);
      // Capped because converting a double beyond the int range is undefined.
      loop = static_cast<int>(std::min(whole, static_cast<double>(std::numeric_limits<int>::max() - 1)));
      local = newPosition - whole * duration;
    }
  }
  // Odd yoyo loops run back: loops of 2 seconds at position 3.5 give loop 1 at 1.5, shown as 0.5.
  double loopTime = (loopType == LoopType::Yoyo && loop % 2 == 1) ? duration - local : local;
  engine::SafeInvoke("tween step", [&] { Apply(loop, static_cast<float>(loopTime)); });
  if (!active) {
    return;
  }
  Invoke("tween update callback", onUpdate);
  if (!active) {
    return;
  }

  // Reads position, not newPosition, because the update callback may have moved the tween. If that
  // inner move completed it, completed is already set and the callback is not repeated.
  if (forceComplete || (finite && position >= total)) {
    if (!completed) {
      completed = true;
      if (parent == nullptr) {
        playing = false;
      }
      Invoke("tween complete callback", onComplete);
      // Unless the callback restarted or killed it.
      if (active && completed && parent == nullptr && autoKill == AutoKill::Yes) {
        KillInternal(Notify::Yes);
      }
    }
  } else {
    completed = false;
    if (backwards && position <= 0.0 && parent == nullptr) {
      playing = false;
    }
  }
}

void Tween::DriveTo(double spanPosition) {
  if (!active) {
    return;
  }
  // With a delay of 1, a span position of 3 moves to 2, while 0.5 lies inside the delay and first
  // puts a tween that had advanced back to 0.
  double local = spanPosition - delay;
  if (local < 0.0) {
    if (started && position > 0.0) {
      MoveTo(0.0);
    }
    delayElapsed = std::max(spanPosition, 0.0);
    return;
  }
  delayElapsed = delay;
  MoveTo(local);
}

void Tween::RewindAll() {
  // Before Startup there are no captured start values to show. started stays set, so a restart
  // reuses the values captured the first time.
  if (started) {
    engine::SafeInvoke("tween rewind", [this] { Rewind(); });
  }
  position = 0.0;
  delayElapsed = 0.0;
  completed = false;
}

bool Tween::TargetGone() const { return target != nullptr && targetLife.expired(); }

void Tween::KillInternal(Notify notify) {
  // Cleared first, so a kill callback that kills this tween again finds nothing to do.
  active = false;
  playing = false;
  OnKilled();
  if (notify == Notify::Yes) {
    Invoke("tween kill callback", onKill);
  }
}

} // namespace platform::tween
