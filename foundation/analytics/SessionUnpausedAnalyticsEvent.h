/*
 * Reports the return from a pause as a SessionContinued event, with the session's start, the pause
 * and the return as formatted times.
 */
#pragma once

#include "foundation/analytics/BaseAnalyticsEvent.h"

#include <cstdint>
#include <string>

namespace Marivel::Analytics {

// The application came back from a pause.
class SessionUnpausedAnalyticsEvent : public BaseAnalyticsEvent {
public:
  // Three arguments are time points, in the order session start, pause, return; the pause count
  // stands between the first two.
  SessionUnpausedAnalyticsEvent(TimePoint sessionStartTime, int pauseTryCount, TimePoint sessionPausedTime,
                                TimePoint sessionUnpausedTime)
      : BaseAnalyticsEvent(AnalyticsEventType::SessionContinued,
                           Json{{"session_start_time", FormatDate(sessionStartTime)},
                                {"pause_try_count", pauseTryCount},
                                {"session_paused_time", FormatDate(sessionPausedTime)},
                                {"session_continued_time", FormatDate(sessionUnpausedTime)}}) {}
};

} // namespace Marivel::Analytics
