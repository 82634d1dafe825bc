#pragma once

#include "foundation/common/Event.h"
#include "foundation/timer/GlobalTimerEvent.h"
#include "foundation/timer/GlobalTimerEventType.h"

#include <chrono>
#include <functional>
#include <memory>

namespace Marivel {

// The game's one wall-clock timer. Once every real second (time scale ignored, scene loads
// survived) it walks its events from the newest to the oldest: a due event leaves the list and
// then its callback runs; the others report their remaining time through OnTimeSpanTickEvent.
// OnTickEvent follows the walk. The first use of any member makes the ticking scene object
// "GlobalTimerHelper". Times are UTC; callers convert. Main thread only.
class GlobalTimer {
public:
  using TimePoint = std::chrono::system_clock::time_point;
  using TimeSpan = std::chrono::system_clock::duration;

  // Appends an event. For any type but None, a pending event of the same type wins and the call
  // is ignored; None events are never merged.
  static void RegisterEvent(GlobalTimerEventType type, TimePoint targetDateTimeUtc, std::function<void()> callback);
  // Removes every event of the type.
  static void RemoveEventByType(GlobalTimerEventType type);
  // The first event of the type, or null.
  static std::shared_ptr<GlobalTimerEvent> GetEventByType(GlobalTimerEventType type);

  // Raised once per tick after the events are processed.
  static Common::Event<>& OnTickEvent();
  // Raised per event not yet due, with its type and the time left.
  static Common::Event<GlobalTimerEventType, TimeSpan>& OnTimeSpanTickEvent();

  // Back to the first state (no events, no listeners, no helper); the test reset calls it.
  static void Reset();

private:
  static void EnsureStarted();
  static void Tick();
};

} // namespace Marivel
