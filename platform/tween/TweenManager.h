#pragma once

#include "platform/tween/Tween.h"

#include <memory>

namespace platform::tween {

// Holds every playing root tween and steps them in the frame loop's tween phase, each on its own
// clock. Tweens added while it steps begin with the next frame. Killed and nested tweens leave
// the list after the step; an idle frame allocates nothing.
class TweenManager {
public:
  static void Add(const TweenPtr& tween);
  static void Update();

  // Root tweens whose target is `target`; returns how many were affected.
  static int Kill(const engine::Object* target, CompleteFirst complete = CompleteFirst::No);
  static int Complete(const engine::Object* target);
  static bool IsTweening(const engine::Object* target);
  static void KillAll();
  // Live root tweens (playing, paused, or kept alive after completion).
  static int ActiveCount();

  static void Reset();
};

} // namespace platform::tween
