#pragma once

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/application/ApplicationScenes.h"
#include "foundation/application/ApplicationSettings.h"
#include "foundation/application/DownloadLevelsSettings.h"
#include "foundation/application/DownloadMode.h"
#include "foundation/tables/GameMode.h"
#include "foundation/tables/QTEType.h"
#include "foundation/application/ILocalNotificationPlanner.h"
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
#include <type_traits>
#include <vector>

// Records of the progression model that the application state holds without knowing them; the
// layers that set or read them include their headers.
namespace Marivel {
class BasePlayer;
class Chapter;
struct CurrencyRechargeRate;
struct LevelProgress;
} // namespace Marivel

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
  // The chapters of the chapters menu on show.
  std::vector<std::shared_ptr<const Marivel::Chapter>> CurrentChaptersTable;
  // The roster of the next multiplayer battle.
  std::vector<std::shared_ptr<Marivel::BasePlayer>> MultiplayerPlayers;
  // Stage anchors of the two multiplayer dancers, set by the battle scene.
  engine::Ref<engine::Transform> MultiplayerFirstPosition;
  engine::Ref<engine::Transform> MultiplayerSecondPosition;
  // Pauses counted in this run (only once the local-notification settings are here) and the
  // local time of the last one.
  int PauseTryCount = 0;
  std::chrono::system_clock::time_point LastPauseTime{};

  // Settings records the backend delivers at login; each is empty until then. A setter stores
  // what it is given (an empty record too) and logs it.
  const std::optional<Marivel::DownloadLevelsSettings>& GetDownloadLevelsSettings() const {
    return downloadLevelsSettings;
  }
  void SetDownloadLevelsSettings(Marivel::DownloadLevelsSettings settings);

  // Records whose models live above this layer and are not in the game yet are kept as the
  // backend's JSON text, which is also their logged form.
  const std::optional<std::string>& HPSettings() const { return hpSettings; }
  void SetHPSettings(std::optional<std::string> settingsJson);
  const std::optional<std::string>& LocalNotificationSettings() const { return localNotificationSettings; }
  void SetLocalNotificationSettings(std::optional<std::string> settingsJson);
  const std::optional<std::string>& ChatSettings() const { return chatSettings; }
  void SetChatSettings(std::optional<std::string> settingsJson);
  const std::optional<std::string>& InAppProductManager() const { return inAppProductManager; }
  void SetInAppProductManager(std::optional<std::string> settingsJson);

  // The daily recharge rates; logged as the rates' own texts joined by one blank. Defined here
  // so the caller, who knows the record, supplies its text form.
  using CurrencyRechargeRates = std::vector<Marivel::CurrencyRechargeRate>;
  const std::shared_ptr<const CurrencyRechargeRates>& CurrencyRechargeRate() const { return currencyRechargeRate; }
  template <typename Rates = CurrencyRechargeRates>
  void SetCurrencyRechargeRate(std::type_identity_t<std::shared_ptr<const Rates>> rates) {
    std::string text;
    if (rates != nullptr) {
      for (const auto& rate : *rates) {
        if (!text.empty()) {
          text += ' ';
        }
        text += rate.ToString();
      }
    }
    engine::Debug::Log("CurrencyRechargeRate: " + text);
    currencyRechargeRate = std::move(rates);
  }

  // Level rewards on top of a level's own; nothing in the game writes them yet. The caller hands
  // the record and its text form.
  const std::shared_ptr<const Marivel::LevelProgress>& AdditionalLevelRewards() const { return additionalLevelRewards; }
  void SetAdditionalLevelRewards(std::shared_ptr<const Marivel::LevelProgress> rewards, std::string_view text);

  // The marker family of the level StageId, looked up in the levels database that the game's
  // composition hands in; Bubble (logged) when there is no lookup.
  QTEType GetQTEType() const;
  void SetLevelQTETypeLookup(std::function<QTEType(int stageId)> lookup) { levelQTETypeLookup = std::move(lookup); }

  // Plans the local notifications from the settings above (the notification service); the pause
  // counting and the session analytics run without it.
  void SetLocalNotificationPlanner(std::shared_ptr<ILocalNotificationPlanner> planner) {
    localNotificationPlanner = std::move(planner);
  }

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
  std::optional<std::string> hpSettings;
  std::optional<std::string> localNotificationSettings;
  std::optional<std::string> chatSettings;
  std::optional<std::string> inAppProductManager;
  std::shared_ptr<const CurrencyRechargeRates> currencyRechargeRate;
  std::shared_ptr<const Marivel::LevelProgress> additionalLevelRewards;
  std::function<QTEType(int)> levelQTETypeLookup;
  std::shared_ptr<ILocalNotificationPlanner> localNotificationPlanner;
  std::function<void()> backendUserDataSaver;
  std::vector<platform::rx::DisposablePtr> subscriptions;
};

} // namespace Marivel::Application
