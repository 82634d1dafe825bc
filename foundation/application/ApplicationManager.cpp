/*
 * Holds the run's application state and reacts to the platform's pause and quit signals. Both
 * signals save the user data; a pause or resume then also handles local notifications and sends a
 * session event, once the notification settings have arrived. The setters for backend records log
 * what they get and store it for other code to read.
 */
#include "foundation/application/ApplicationManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Invoke.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Clock.h"
#include "foundation/analytics/SessionPausedAnalyticsEvent.h"
#include "foundation/analytics/SessionUnpausedAnalyticsEvent.h"
#include "foundation/application/ApplicationConstants.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/serialization/SaverAndLoader.h"
#include "platform/push/LocalNotifications.h"
#include "platform/rx/ApplicationEvents.h"

namespace Marivel::Application {

// The camera may be null, in which case only the camera setup is skipped.
ApplicationManager::ApplicationManager(std::shared_ptr<IPlayerAccount> account, ApplicationSettings settings,
                                       engine::Camera* camera)
    : applicationSettings(std::move(settings)), playerAccount(std::move(account)), uiCamera(camera) {
  if (camera != nullptr) {
    engine::Transform* cameraTransform = camera->transform();
    engine::Vector3 position = cameraTransform->Position();
    // Only x is zeroed; the camera keeps its height and depth.
    position.x = 0.0f;
    cameraTransform->SetPosition(position);
    // Keeps the camera's object alive when another scene is loaded.
    engine::GameObject::DontDestroyOnLoad(camera->gameObject());
  }
  // The callbacks capture this, so the subscriptions are kept for the destructor to end.
  subscriptions.push_back(
      platform::rx::ApplicationEvents::OnApplicationPause([this](bool paused) { OnApplicationPause(paused); }));
  subscriptions.push_back(platform::rx::ApplicationEvents::OnApplicationQuit([this] { ApplicationQuit(); }));
  // A new run starts with no local notifications left over from an earlier one.
  platform::push::LocalNotifications::CancelAll();
  engine::Debug::SetEnabled(engine::Application::IsDebugBuild());
}

// Without this, a later pause or quit signal would call into a destroyed object.
ApplicationManager::~ApplicationManager() {
  for (const auto& subscription : subscriptions) {
    subscription->Dispose();
  }
}

void ApplicationManager::SetDownloadLevelsSettings(Marivel::DownloadLevelsSettings settings) {
  // Logged before the move, because the parameter no longer holds the record afterwards; the
  // setters below keep the same order.
  engine::Debug::Log("DownloadLevelsSettings: " + settings.ToString());
  downloadLevelsSettings = std::move(settings);
}

namespace {

// A missing record logs as nothing after its label.
std::string TextOf(const std::optional<std::string>& json) { return json.value_or(std::string()); }

// Carries the engine clock's count since its epoch over into a system_clock time point without any
// time zone conversion, so compare the result only with times made the same way.
std::chrono::system_clock::time_point LocalNow() {
  return std::chrono::system_clock::time_point{engine::Clock::Now().time_since_epoch()};
}

} // namespace

void ApplicationManager::SetHPSettings(std::optional<std::string> settingsJson) {
  engine::Debug::Log("HPSettings: " + TextOf(settingsJson));
  hpSettings = std::move(settingsJson);
}

// Storing a record here also unlocks the notification and analytics part of OnApplicationPause;
// storing nullopt locks it again.
void ApplicationManager::SetLocalNotificationSettings(std::optional<std::string> settingsJson) {
  engine::Debug::Log("LocalNotificationSettings: " + TextOf(settingsJson));
  localNotificationSettings = std::move(settingsJson);
}

void ApplicationManager::SetChatSettings(std::optional<std::string> settingsJson) {
  engine::Debug::Log("ChatSettings: " + TextOf(settingsJson));
  chatSettings = std::move(settingsJson);
}

void ApplicationManager::SetInAppProductManager(std::optional<std::string> settingsJson) {
  engine::Debug::Log("InAppProductManager: " + TextOf(settingsJson));
  inAppProductManager = std::move(settingsJson);
}

// LevelProgress is only forward-declared in the header, so the caller passes the text to log.
void ApplicationManager::SetAdditionalLevelRewards(std::shared_ptr<const Marivel::LevelProgress> rewards,
                                                   std::string_view text) {
  engine::Debug::Log("AdditionalLevelRewards: " + std::string(text));
  additionalLevelRewards = std::move(rewards);
}

// Uses StageId as it is at the time of the call, so the stage must be chosen first.
QTEType ApplicationManager::GetQTEType() const {
  if (!levelQTETypeLookup) {
    engine::Debug::LogError("ApplicationManager: no levels database to tell the marker family of level " +
                            std::to_string(StageId));
    return QTEType::Bubble;
  }
  return levelQTETypeLookup(StageId);
}

// Without an account no id can match, so the answer is false.
bool ApplicationManager::IsMasterAccount(std::string_view playerId) const {
  if (playerId.empty() || playerAccount == nullptr) {
    return false;
  }
  return Marivel::StringExtensions::EqualsIgnoreCase(playerId, playerAccount->PlayerId());
}

DownloadMode ApplicationManager::GetDownloadMode() {
  return engine::Application::IsDebugBuild() ? DownloadMode::Debug : DownloadMode::Release;
}

// Runs the backend save first, if one is plugged in, and then stores the settings under
// SETTINGS_KEY. Only JSON errors are caught around the second step; any other exception reaches
// the caller.
void ApplicationManager::SaveData() {
  if (backendUserDataSaver) {
    engine::SafeInvoke("backend user data save", backendUserDataSaver);
  }
  try {
    Common::Serialization::SaverAndLoader::Save(ApplicationConstants::SETTINGS_KEY, applicationSettings);
  } catch (const Common::Serialization::JsonException& error) {
    // The stored settings stay as they were rather than being overwritten by half a record.
    engine::Debug::LogError(std::string("The user settings could not be saved: ") + error.what());
  }
}

// Runs for both directions: true when the application pauses, false when it comes back. Saving
// comes first, so it happens even when the rest is skipped.
void ApplicationManager::OnApplicationPause(bool isPaused) {
  SaveData();
  // Notification planning and the pause analytics wait for the local-notification settings the
  // login delivers; until then a pause only saves.
  if (!localNotificationSettings.has_value()) {
    return;
  }
  // The planner gets the settings here, on the first pause or resume that finds it without any; a
  // planner that already has settings keeps them.
  if (localNotificationPlanner != nullptr && !localNotificationPlanner->HasSettings()) {
    localNotificationPlanner->SetSettings(*localNotificationSettings);
  }
  if (isPaused) {
    // A missing planner costs only the notifications; the pause is still counted and reported.
    if (localNotificationPlanner != nullptr) {
      engine::SafeInvoke("local notification planning", [this] { localNotificationPlanner->ScheduleNotifications(); });
    } else {
      engine::Debug::LogWarning("ApplicationManager: no notification service to plan the local notifications");
    }
    // Raised before the event is built, so the first counted pause is number 1. The resume leaves
    // the count and LastPauseTime alone, so its event also says 1, and the next pause says 2.
    ++PauseTryCount;
    LastPauseTime = LocalNow();
    const Analytics::SessionPausedAnalyticsEvent pausedEvent(engine::SceneManager::GetActiveScene().Name(),
                                                             PauseTryCount, LastPauseTime);
    pausedEvent.Send();
  } else {
    // The player is back, so the notifications planned for the absence are dropped.
    platform::push::LocalNotifications::CancelAll();
    // Without an account the session start falls back to the clock's epoch.
    const auto sessionStart =
        playerAccount != nullptr ? playerAccount->SessionStartTime() : std::chrono::system_clock::time_point{};
    const Analytics::SessionUnpausedAnalyticsEvent unpausedEvent(sessionStart, PauseTryCount, LastPauseTime,
                                                                 LocalNow());
    unpausedEvent.Send();
  }
}

} // namespace Marivel::Application
