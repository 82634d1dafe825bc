#include "foundation/analytics/PlayfabAnalyticsSender.h"

#include "engine/core/Debug.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"

namespace Marivel::Analytics {

PlayfabAnalyticsSender::PlayfabAnalyticsSender(std::shared_ptr<IAnalyticsBackend> analyticsBackend, Gate gate)
    : backend(std::move(analyticsBackend)),
      isSendingAllowed(gate ? std::move(gate) : Gate(ReleaseBuildWithAnalyticsAllowed)) {}

bool PlayfabAnalyticsSender::ReleaseBuildWithAnalyticsAllowed() {
  if (Application::ApplicationManager::GetDownloadMode() != DownloadMode::Release) {
    return false;
  }
  using Common::Container::ContainerManager;
  if (!ContainerManager::Contains<Application::ApplicationManager>()) {
    return false;
  }
  const auto manager = ContainerManager::Get<Application::ApplicationManager>();
  return manager != nullptr && manager->GetApplicationSettings().AnalyticsEnabled;
}

void PlayfabAnalyticsSender::SendEvent(AnalyticsEventType type, const std::string &appVersion, bool isDeveloper,
                                       const Common::Serialization::Json &eventData) {
  if (backend == nullptr || !isSendingAllowed()) {
    return;
  }
  backend->LogEvent(Common::EnumName(type), appVersion, isDeveloper, eventData);
}

} // namespace Marivel::Analytics
