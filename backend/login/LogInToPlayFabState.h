#pragma once

#include "backend/login/ILogInReceivers.h"
#include "foundation/application/install/IApplicationInstaller.h"
#include "foundation/fsm/IState.h"
#include "platform/playfab/client/IPlayFabClient.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Marivel {

class CharacterInventoryItem;
class RandomResultTableListing;
class IQuestsBackend;
class PlayerAccount;
class QuestsManager;

// The login state of start-up: logs in, reads "GameSettings" (in release builds a too old
// version stops behind a blocking update dialog), then starts all at once the downloads and
// backend calls that fill the game's data and the player's state. Twelve of them are counted as
// loading steps; the twelfth report hands back to the installer, once.
//
// No step can leave the curtain up for ever: a call lost for lack of service is replayed by the
// no-internet popup, and every other failure (login, a title file, a counted call, an unreadable
// answer) is logged and offered on one warning popup whose retry button starts the failed steps
// again. Steps with nothing to wait for (no drop-table ids, no dancer in the catalog) count at once.
class LogInToPlayFabState : public Common::FSM::IState, public std::enable_shared_from_this<LogInToPlayFabState> {
public:
  static constexpr int DATA_TO_LOAD = 12;
  // The content-server folder of the title files.
  static constexpr const char* VINTARO_TITLE_DATA_ROOT = "QV_Title_Data";
  static constexpr int MAX_RANDOM_RESULT_TABLES_PER_CALL = 25;

  // The receivers the game composition hands in; null until then.
  static void SetReceivers(std::shared_ptr<ILogInReceivers> receivers);
  static ILogInReceivers* CurrentReceivers();

  explicit LogInToPlayFabState(Application::Install::IApplicationInstaller& installer)
      : applicationInstaller(installer) {}

  void OnEnterState() override;
  void OnExitState() override {}

  // One step loaded: a step on the loading view and "{loaded}/{total}" to the log; the report
  // that reaches twelve hands back to the installer, later reports do nothing more.
  void ReportLoaded();
  int LoadedCount() const { return dataLoaded; }

  // Whether the installed version is not older than the required one. Versions are compared
  // component by component over the components both have; the first that differs decides
  // (2.0 is newer than 1.5). A version that cannot be read counts as up to date (logged).
  static bool IsVersionCorrect(const std::string& installedVersion, const std::string& requiredVersion);
  // The same for the running build; opens the blocking update dialog and answers false when
  // the build is too old.
  bool IsVersionCorrect(const std::string& requiredVersion);

  // Drop-table ids in calls of at most 25, in order.
  static std::vector<std::vector<std::string>> SplitRandomResultTableIds(const std::vector<std::string>& ids);

private:
  using Retry = std::function<void()>;

  void LogIn();
  void DownloadGameSettings(const platform::playfab::LoginResult& result);
  void ReadGameSettings();
  void LoadGameData();
  void LoadTitleFiles();
  void LoadTitleData(const std::string& key, std::function<void(const std::string&)> receiver);
  void ReadPlayerData();
  void StartCountedWork();
  void LoadDownloadSettings();
  void OnDownloadSettingsRefreshed();
  void LoadLevels();
  void LoadCatalog();
  void LoadCustomData(std::vector<platform::playfab::CatalogItem> items);
  void OnItemsCatalogReceived(std::vector<platform::playfab::CatalogItem> items);
  void TryRequestRandomResultTables();
  void GetRandomResultTables(std::vector<std::string> ids);
  void OnRandomTablesLoaded(const std::vector<RandomResultTableListing>& tables);
  void PreparePlayerCharacters();
  void RefreshPlayerCharacters();
  void CountCharacterTemplates();
  void OnCharacterTemplateLoaded();
  void LoadCharacterLevelingTable();
  void LoadPersonnelLevelingTable();
  void LoadLevelingData();
  void RefreshDailyQuests();
  void RefreshFriends();
  void FinishLoggingIn();

  // Logs the failed step and offers it on the retry popup (one popup for every failure until
  // its retry runs them all).
  void OnStepFailed(const std::string& step, Retry retry);
  // A backend failure callback that offers `retry` for `step`.
  std::function<void(const platform::playfab::PlayFabError&)> FailureOf(const std::string& step, Retry retry);
  // Wraps a member continuation so that it does nothing once the state is gone.
  template <typename F>
  auto Guarded(F&& body);

  Application::Install::IApplicationInstaller& applicationInstaller;
  std::shared_ptr<PlayerAccount> player;
  std::shared_ptr<QuestsManager> questsManager;
  platform::playfab::LoginResult loginResult;
  std::string playFabId;
  int dataLoaded = 0;
  int dataHaveToLoad = DATA_TO_LOAD;
  bool handedBack = false;
  std::vector<std::string> randomResultTablesIds;
  bool randomResultTablesIdsReady = false;
  bool catalogItemsReady = false;
  int randomTablesLoadIterations = 0;
  int characterTemplatesToLoad = 0;
  std::vector<std::pair<std::weak_ptr<CharacterInventoryItem>, int>> templateSubscriptions;
  std::vector<Retry> pendingRetries;
  bool retryPopupOpen = false;
};

} // namespace Marivel
