/*
 * Runs an endless routine that raises the tick event after each wait.
 */
#include "foundation/timer/GlobalTimerHelper.h"

namespace Marivel {

void GlobalTimerHelper::Awake() { tickingRoutine = StartRoutine(Ticking()); }

void GlobalTimerHelper::OnDestroy() { StopRoutine(tickingRoutine); }

engine::Routine GlobalTimerHelper::Ticking() {
  for (;;) {
    // Waits before raising, so the first tick comes one second after the start.
    co_await delay;
    OnTickEvent.Invoke();
  }
}

} // namespace Marivel
