#pragma once

#include "platform/rx/IDisposable.h"

#include <functional>
#include <memory>

namespace Marivel {

class IAbilityHost;

// The pending switch-off of a timed ability. Arming it again cancels the previous one, so a
// second activation keeps the effect on for a full new duration. The timer counts game time (it
// stands still while the game is paused) and is added to the battle's timer set, so it never
// fires after that battle has ended. A copy of an ability starts without a pending timer.
class AbilityResetTimer {
public:
  AbilityResetTimer() = default;
  AbilityResetTimer(const AbilityResetTimer&) {}
  AbilityResetTimer& operator=(const AbilityResetTimer&) { return *this; }
  // An ability that goes away takes its pending switch-off with it.
  ~AbilityResetTimer() { Cancel(); }

  // Cancels the pending switch-off and arms `onElapsed` after `seconds` of game time.
  void Arm(IAbilityHost& host, float seconds, std::function<void()> onElapsed);
  void Cancel();
  // True while a switch-off is armed and has neither run nor been cancelled.
  bool IsPending() const;

private:
  platform::rx::DisposablePtr timer;
  // Set once the switch-off ran or was cancelled.
  std::shared_ptr<bool> finished;
};

} // namespace Marivel
