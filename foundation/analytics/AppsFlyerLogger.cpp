/*
 * Hands the attribution client its key, the player's id, the debug flag and the app id, then
 * starts it.
 */
#include "foundation/analytics/AppsFlyerLogger.h"

#include "engine/platform/Application.h"
#include "foundation/analytics/AttributionSettings.h"
#include "foundation/application/ApplicationManager.h"
#include "platform/attribution/AttributionClient.h"

namespace Marivel::Analytics {

void AppsFlyerLogger::Initialize(const std::string& playFabId) const {
  using platform::attribution::AttributionClient;
  const std::string& devKey = AttributionSettings::Current().AppsFlyerDevKey;
  AttributionClient::SetDevKey(devKey);
  AttributionClient::SetCustomerUserId(playFabId);
  // Debug is on in every download mode except Release.
  AttributionClient::SetIsDebug(Application::ApplicationManager::GetDownloadMode() != DownloadMode::Release);
  AttributionClient::SetAppId(engine::Application::Identifier());
  // Comes last, so the client starts with the player id and debug flag already set.
  AttributionClient::Start(devKey, CALLBACK_OBJECT);
}

} // namespace Marivel::Analytics
