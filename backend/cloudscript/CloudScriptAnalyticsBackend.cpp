/*
 * Hands each analytics event unchanged to PlayFabCloudScriptManager::LogEvent, which sends it only
 * in the Release download mode with analytics enabled in the settings.
 */
#include "backend/cloudscript/CloudScriptAnalyticsBackend.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"

namespace Marivel {

void CloudScriptAnalyticsBackend::LogEvent(const std::string& eventName, const std::string& appVersion,
                                           bool isDeveloper, const Common::Serialization::Json& eventData) {
  PlayFabCloudScriptManager::LogEvent(eventName, appVersion, isDeveloper, eventData);
}

} // namespace Marivel
