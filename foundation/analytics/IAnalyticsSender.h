/*
 * The interface a destination of analytics events implements: it receives each event as a type,
 * the application version, a developer flag and a ready JSON payload.
 */
#pragma once

#include "foundation/analytics/AnalyticsEventType.h"
#include "foundation/common/IDisposable.h"
#include "foundation/serialization/JsonConverter.h"

#include <string>

namespace Marivel::Analytics {

// A destination of analytics events.
class IAnalyticsSender : public Common::IDisposable {
public:
  virtual void Initialize() = 0;
  virtual void SendEvent(AnalyticsEventType type, const std::string& appVersion, bool isDeveloper,
                         const Common::Serialization::Json& eventData) = 0;
};

} // namespace Marivel::Analytics
