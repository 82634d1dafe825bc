#pragma once

#include "foundation/analytics/IAnalyticsSender.h"
#include "foundation/events/Callback.h"

namespace Marivel::Analytics {

// A sender that listens to the sender bus between Initialize and Dispose.
class BaseAnalyticsSender : public IAnalyticsSender {
public:
  ~BaseAnalyticsSender() override;

  void Initialize() override;
  void Dispose() override;

private:
  void OnSendEvent(const AnalyticsEventType& type, const std::string& appVersion, const bool& isDeveloper,
                   const Common::Serialization::Json& eventData);

  bool listening = false;
};

} // namespace Marivel::Analytics
