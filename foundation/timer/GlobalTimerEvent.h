#pragma once

#include "foundation/timer/GlobalTimerEventType.h"

#include <chrono>
#include <functional>
#include <utility>

namespace Marivel {

// One entry of the global timer: a type, the UTC moment it is due, and what to run then (may be
// empty: the event then just leaves the list when due).
class GlobalTimerEvent {
public:
  using TimePoint = std::chrono::system_clock::time_point;
  using Action = std::function<void()>;

  GlobalTimerEvent(GlobalTimerEventType type, TimePoint targetDateTimeUtc, Action callback)
      : type(type), targetDateTimeUtc(targetDateTimeUtc), callback(std::move(callback)) {}

  GlobalTimerEventType Type() const { return type; }
  TimePoint TargetDateTimeUtc() const { return targetDateTimeUtc; }
  const Action& Callback() const { return callback; }
  void SetCallback(Action action) { callback = std::move(action); }

private:
  GlobalTimerEventType type = GlobalTimerEventType::None;
  TimePoint targetDateTimeUtc{};
  Action callback;
};

} // namespace Marivel
