#pragma once

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "foundation/application/ApplicationScenes.h"
#include "foundation/application/ApplicationSettings.h"
#include "foundation/application/DownloadLevelsSettings.h"
#include "foundation/application/DownloadMode.h"
#include "foundation/tables/GameMode.h"
#include "foundation/application/IPlayerAccount.h"
#include "foundation/container/IContainerItem.h"
#include "platform/rx/IDisposable.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Marivel::Application {

// The application state of the run: the local account, the user settings, the UI camera, the
// scene order and the choices menus make before a battle. It saves the user data on every pause,
// resume and quit. Made and registered once by start-up; main thread only.
class ApplicationManager : public Common::Container::IContainerItem {
public:
  ApplicationManager(std::shared_ptr<IPlayerAccount> playerAccount, ApplicationSettings applicationSettings,
                     engine::Camera* uiCamera);
  ~ApplicationManager() override;
  ApplicationManager(const ApplicationManager&) = delete;
  ApplicationManager& operator=(const ApplicationManager&) = delete;

  // Screens change the settings in place; SaveData stores them.
  ApplicationSettings& GetApplicationSettings() { return applicationSettings; }
  const ApplicationSettings& GetApplicationSettings() const { return applicationSettings; }
  const std::shared_ptr<IPlayerAccount>& PlayerAccount() const { return playerAccount; }
  // The account as the progression model's own type; null when it is some other type.
  template <typename T>
  std::shared_ptr<T> PlayerAccountAs() const {
    return std::dynamic_pointer_cast<T>(playerAccount);
  }
  engine::Camera* UICamera() const { return uiCamera.Get(); }
  void SetUICamera(engine::Camera* camera) { uiCamera = camera; }

  ApplicationScenes CurrentScene = ApplicationScenes::ApplicationInstaller;
  ApplicationScenes PreviousScene = ApplicationScenes::ApplicationInstaller;
  ApplicationScenes DanceScene = ApplicationScenes::ApplicationInstaller;
  GameMode CurrentGameMode = GameMode::None;
  bool IsDancing = false;
  int StageId = 0;
  int SelectedStageId = -1;
  bool IsTutorialMode = false;
  std::map<std::string, std::vector<std::string>> Recipes;
  int PauseTryCount = 0;
  std::chrono::system_clock::time_point LastPauseTime{};

  const std::optional<Marivel::DownloadLevelsSettings>& GetDownloadLevelsSettings() const { return downloadLevelsSettings; }
  void SetDownloadLevelsSettings(Marivel::DownloadLevelsSettings settings);

  // The backend's save of the completed tutorials and quest progress, run first by SaveData.
  // Left empty until the backend's player-data service plugs in.
  void SetBackendUserDataSaver(std::function<void()> saver) { backendUserDataSaver = std::move(saver); }

  // True when the id is the local player's, ignoring case; an empty id is nobody's.
  bool IsMasterAccount(std::string_view playerId) const;

  // Debug in a debug build, Release otherwise; Editor never.
  static DownloadMode GetDownloadMode();

  void SaveData();
  void ApplicationQuit() { SaveData(); }
  void OnApplicationPause(bool isPaused);

  std::type_index ItemType() const override { return typeid(ApplicationManager); }
  void Dispose() override {}

private:
  ApplicationSettings applicationSettings;
  std::shared_ptr<IPlayerAccount> playerAccount;
  engine::Ref<engine::Camera> uiCamera;
  std::optional<Marivel::DownloadLevelsSettings> downloadLevelsSettings;
  std::function<void()> backendUserDataSaver;
  std::vector<platform::rx::DisposablePtr> subscriptions;
};

} // namespace Marivel::Application
