#pragma once

#include "foundation/analytics/AnalyticsEventType.h"
#include "foundation/serialization/JsonConverter.h"

#include <chrono>
#include <optional>
#include <string>

namespace Marivel::Analytics {

// One analytics event: a type and its payload, whose keys (in order) are the
// wire keys. Callers build an event and Send it on the spot.
class BaseAnalyticsEvent {
public:
  using Json = Common::Serialization::Json;
  using TimePoint = std::chrono::system_clock::time_point;

  virtual ~BaseAnalyticsEvent() = default;

  AnalyticsEventType Type() const { return type; }
  const std::optional<Json>& EventData() const { return eventData; }

  // Broadcasts the event to the senders with the app version ("version:build")
  // and the developer flag (always true); a missing payload is refused with an
  // error line.
  virtual void Send() const;

  // "yyyy-MM-ddTHH:mm:ss.FFFZ": fractions up to milliseconds without trailing
  // zeros.
  static std::string FormatDate(TimePoint time);
  // The application's version, ":" and the build's identifier.
  static std::string AppVersion();

protected:
  BaseAnalyticsEvent(AnalyticsEventType eventType, std::optional<Json> data)
      : type(eventType), eventData(std::move(data)) {}

  AnalyticsEventType type = AnalyticsEventType::ClientEvent;
  std::optional<Json> eventData;
};

} // namespace Marivel::Analytics
