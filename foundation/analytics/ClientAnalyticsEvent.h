/*
 * Wraps one menu action as an event with a single key.
 */
#pragma once

#include "foundation/analytics/BaseAnalyticsEvent.h"
#include "foundation/analytics/ClientEvents.h"
#include <cstdint>
#include <string>

namespace Marivel::Analytics {

// A menu button or tab was used.
class ClientAnalyticsEvent : public BaseAnalyticsEvent {
public:
  // Not explicit, so a ClientEvents value converts by itself; Market gives {"client_event":
  // "Market"}.
  ClientAnalyticsEvent(ClientEvents clientEvent)
      : BaseAnalyticsEvent(AnalyticsEventType::ClientEvent,
                           Json{{"client_event", std::string(Common::EnumName(clientEvent))}}) {}
};

} // namespace Marivel::Analytics
