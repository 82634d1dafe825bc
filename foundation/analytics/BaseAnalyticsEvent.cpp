#include "foundation/analytics/BaseAnalyticsEvent.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "foundation/analytics/AnalyticsSenderEvents.h"
#include "foundation/events/EventHolder.h"

#include <cstdio>

namespace Marivel::Analytics {

void BaseAnalyticsEvent::Send() const {
  if (!eventData.has_value()) {
    engine::Debug::LogError("The event data is null. Aborting");
    return;
  }
  Common::EventsSystem::EventHolder<AnalyticsSenderEvents>::Dispatcher().BroadcastAs<AnalyticsEventType, std::string, bool, Json>(
      AnalyticsSenderEvents::SendEvent, type, AppVersion(), true, *eventData);
}

std::string BaseAnalyticsEvent::AppVersion() {
  return engine::Application::Version() + ":" + engine::Application::BuildGuid();
}

std::string BaseAnalyticsEvent::FormatDate(TimePoint time) {
  const auto days = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date{days};
  const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::milliseconds>(time - days)};
  char text[40];
  std::snprintf(text, sizeof(text), "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
  std::string result = text;
  int millis = static_cast<int>(clock.subseconds().count());
  if (millis > 0) {
    char fraction[8];
    std::snprintf(fraction, sizeof(fraction), ".%03d", millis);
    std::string digits = fraction;
    while (digits.back() == '0') {
      digits.pop_back();
    }
    result += digits;
  }
  return result + "Z";
}

} // namespace Marivel::Analytics
