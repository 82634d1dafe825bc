#pragma once

#include "foundation/analytics/BaseAnalyticsSender.h"
#include "foundation/analytics/IAnalyticsBackend.h"

#include <functional>
#include <memory>

namespace Marivel::Analytics {

// Forwards events to the backend, only on release builds whose user allows
// analytics.
class PlayfabAnalyticsSender : public BaseAnalyticsSender {
public:
  // Whether sending is allowed now; by default a release flavour with analytics
  // on in the settings.
  using Gate = std::function<bool()>;

  explicit PlayfabAnalyticsSender(std::shared_ptr<IAnalyticsBackend> backend, Gate isSendingAllowed = nullptr);

  void SendEvent(AnalyticsEventType type, const std::string& appVersion, bool isDeveloper,
                 const Common::Serialization::Json& eventData) override;

  static bool ReleaseBuildWithAnalyticsAllowed();

private:
  std::shared_ptr<IAnalyticsBackend> backend;
  Gate isSendingAllowed;
};

} // namespace Marivel::Analytics
