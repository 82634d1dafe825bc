/*
 * Passes analytics events on to the backend when a gate function agrees. The gate is asked again
 * for every event, so a changed setting takes effect at once.
 */
#include "foundation/analytics/PlayfabAnalyticsSender.h"

#include "engine/core/Debug.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"

namespace Marivel::Analytics {

// An empty gate is replaced by the default check, so isSendingAllowed is always callable.
PlayfabAnalyticsSender::PlayfabAnalyticsSender(std::shared_ptr<IAnalyticsBackend> analyticsBackend, Gate gate)
    : backend(std::move(analyticsBackend)),
      isSendingAllowed(gate ? std::move(gate) : Gate(ReleaseBuildWithAnalyticsAllowed)) {}

bool PlayfabAnalyticsSender::ReleaseBuildWithAnalyticsAllowed() {
  if (Application::ApplicationManager::GetDownloadMode() != DownloadMode::Release) {
    return false;
  }
  using Common::Container::ContainerManager;
  // The settings live in the ApplicationManager; until one is registered, nothing may be sent.
  const auto manager = ContainerManager::Find<Application::ApplicationManager>();
  if (manager == nullptr) {
    return false;
  }
  return manager != nullptr && manager->GetApplicationSettings().AnalyticsEnabled;
}

void PlayfabAnalyticsSender::SendEvent(AnalyticsEventType type, const std::string& appVersion, bool isDeveloper,
                                       const Common::Serialization::Json& eventData) {
  // A blocked event is dropped, not queued for later.
  if (backend == nullptr || !isSendingAllowed()) {
    return;
  }
  backend->LogEvent(Common::EnumName(type), appVersion, isDeveloper, eventData);
}

} // namespace Marivel::Analytics
