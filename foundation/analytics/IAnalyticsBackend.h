#pragma once

#include "foundation/serialization/JsonConverter.h"

#include <string>

namespace Marivel::Analytics {

// The backend's "logEvent" cloud script: {Type, AppVersion, IsDeveloper,
// EventData}.
class IAnalyticsBackend {
public:
  virtual ~IAnalyticsBackend() = default;
  virtual void LogEvent(const std::string& eventName, const std::string& appVersion, bool isDeveloper,
                        const Common::Serialization::Json& eventData) = 0;
};

} // namespace Marivel::Analytics
