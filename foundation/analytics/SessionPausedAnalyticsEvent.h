/*
 * Reports that the application was paused: the scene on show, the running number of the pause and
 * its time as text.
 */
#pragma once

#include "foundation/analytics/BaseAnalyticsEvent.h"

#include <cstdint>
#include <string>

namespace Marivel::Analytics {

// The application was paused.
class SessionPausedAnalyticsEvent : public BaseAnalyticsEvent {
public:
  // The count is sent as given, so the caller must raise it first.
  SessionPausedAnalyticsEvent(const std::string& sceneName, int pauseTryCount, TimePoint sessionPausedTime)
      : BaseAnalyticsEvent(AnalyticsEventType::SessionPaused,
                           Json{{"last_screen", sceneName},
                                {"pause_try_count", pauseTryCount},
                                {"session_paused_time", FormatDate(sessionPausedTime)}}) {}
};

} // namespace Marivel::Analytics
