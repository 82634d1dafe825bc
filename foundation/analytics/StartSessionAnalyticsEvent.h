/*
 * Reports the start of a session as a SessionStarted event.
 */
#pragma once

#include "foundation/analytics/BaseAnalyticsEvent.h"

#include <cstdint>
#include <string>

namespace Marivel::Analytics {

// A session started (login).
class StartSessionAnalyticsEvent : public BaseAnalyticsEvent {
public:
  // The address text goes into session_ip exactly as given.
  StartSessionAnalyticsEvent(const std::string& ip)
      : BaseAnalyticsEvent(AnalyticsEventType::SessionStarted, Json{{"session_ip", ip}}) {}
};

} // namespace Marivel::Analytics
