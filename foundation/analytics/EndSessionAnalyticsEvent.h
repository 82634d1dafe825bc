/*
 * Reports a finished session as its start and end times, both turned to text by FormatDate.
 */
#pragma once

#include "foundation/analytics/BaseAnalyticsEvent.h"

#include <cstdint>
#include <string>

namespace Marivel::Analytics {

// The application ended.
class EndSessionAnalyticsEvent : public BaseAnalyticsEvent {
public:
  // Both arguments have the same type, so a swapped pair would still compile.
  EndSessionAnalyticsEvent(TimePoint sessionStartTime, TimePoint sessionEndTime)
      : BaseAnalyticsEvent(AnalyticsEventType::SessionEnded, Json{{"session_start_time", FormatDate(sessionStartTime)},
                                                                  {"session_end_time", FormatDate(sessionEndTime)}}) {}
};

} // namespace Marivel::Analytics
