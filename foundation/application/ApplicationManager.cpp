#include "foundation/application/ApplicationManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Invoke.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "foundation/application/ApplicationConstants.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/serialization/SaverAndLoader.h"
#include "platform/push/LocalNotifications.h"
#include "platform/rx/ApplicationEvents.h"

namespace Marivel::Application {

ApplicationManager::ApplicationManager(std::shared_ptr<IPlayerAccount> account, ApplicationSettings settings,
                                       engine::Camera* camera)
    : applicationSettings(std::move(settings)), playerAccount(std::move(account)), uiCamera(camera) {
  if (camera != nullptr) {
    engine::Transform* cameraTransform = camera->transform();
    engine::Vector3 position = cameraTransform->Position();
    position.x = 0.0f;
    cameraTransform->SetPosition(position);
    engine::GameObject::DontDestroyOnLoad(camera->gameObject());
  }
  subscriptions.push_back(platform::rx::ApplicationEvents::OnApplicationPause([this](bool paused) { OnApplicationPause(paused); }));
  subscriptions.push_back(platform::rx::ApplicationEvents::OnApplicationQuit([this] { ApplicationQuit(); }));
  platform::push::LocalNotifications::CancelAll();
  engine::Debug::SetEnabled(engine::Application::IsDebugBuild());
}

ApplicationManager::~ApplicationManager() {
  for (const auto& subscription : subscriptions) {
    subscription->Dispose();
  }
}

void ApplicationManager::SetDownloadLevelsSettings(Marivel::DownloadLevelsSettings settings) {
  engine::Debug::Log("DownloadLevelsSettings: " + settings.ToString());
  downloadLevelsSettings = std::move(settings);
}

bool ApplicationManager::IsMasterAccount(std::string_view playerId) const {
  if (playerId.empty() || playerAccount == nullptr) {
    return false;
  }
  return Marivel::StringExtensions::EqualsIgnoreCase(playerId, playerAccount->PlayerId());
}

DownloadMode ApplicationManager::GetDownloadMode() {
  return engine::Application::IsDebugBuild() ? DownloadMode::Debug : DownloadMode::Release;
}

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

void ApplicationManager::OnApplicationPause(bool /*isPaused*/) {
  SaveData();
  // Notification planning and the pause analytics wait for the local-notification settings the
  // login delivers; until then a pause only saves.
}

} // namespace Marivel::Application
