/*
 * Sends an event by broadcasting its type, version text, developer flag and payload on the sender
 * bus, where listening senders pick it up.
 */
#include "foundation/analytics/BaseAnalyticsEvent.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/time/DateTimeText.h"
#include "foundation/analytics/AnalyticsSenderEvents.h"
#include "foundation/events/EventHolder.h"

namespace Marivel::Analytics {

void BaseAnalyticsEvent::Send() const {
  // Only an absent payload is refused; an empty JSON object still goes out.
  if (!eventData.has_value()) {
    engine::Debug::LogError("The event data is null. Aborting");
    return;
  }
  // The types are spelled out to match the Callback signature the senders register with.
  Common::EventsSystem::EventHolder<AnalyticsSenderEvents>::Dispatcher()
      .BroadcastAs<AnalyticsEventType, std::string, bool, Json>(AnalyticsSenderEvents::SendEvent, type, AppVersion(),
                                                                true, *eventData);
}

std::string BaseAnalyticsEvent::AppVersion() {
  // Version 1.2 with build abc gives "1.2:abc".
  return engine::Application::Version() + ":" + engine::Application::BuildGuid();
}

std::string BaseAnalyticsEvent::FormatDate(TimePoint time) { return engine::DateTimeText::FormatMilliseconds(time); }

} // namespace Marivel::Analytics
