#pragma once

#include "foundation/analytics/IAnalyticsBackend.h"

namespace Marivel {

// Analytics events to the backend ("logEvent"); never replayed.
class CloudScriptAnalyticsBackend final : public Analytics::IAnalyticsBackend {
public:
  void LogEvent(const std::string& eventName, const std::string& appVersion, bool isDeveloper,
                const Common::Serialization::Json& eventData) override;
};

} // namespace Marivel
