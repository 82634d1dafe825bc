/*
 * Runs the start-up load from the backend login to the handover to the application installer.
 * Login, language, game settings and player data follow one another; then the counted steps run
 * side by side, each reporting to a shared counter that ends the state once its total is reached.
 * Title files load alongside and are not counted themselves. Failed steps queue a retry behind one
 * popup. Callbacks that touch the state hold it weakly, so late answers do nothing once it is
 * gone.
 */
#include "backend/login/LogInToPlayFabState.h"

#include "engine/core/Check.h"
#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/content/PlayFabContentManager.h"
#include "backend/economy/PlayFabEconomyManager.h"
#include "backend/login/PlayFabLogin.h"
#include "backend/login/StorePageManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "engine/core/Debug.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/StaticResets.h"
#include "engine/platform/Application.h"
#include "foundation/analytics/AppsFlyerLogger.h"
#include "foundation/analytics/ZelkorLogger.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/GameSettings.h"
#include "foundation/application/ISceneLoadingView.h"
#include "foundation/application/install/LoadingFailure.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/WarningPopupView.h"
#include "foundation/serialization/JsonExtensions.h"
#include "foundation/serialization/JsonSerializer.h"
#include "platform/playfab/client/PlayFabTime.h"
#include "platform/rx/FrameStreams.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/chapters/ChaptersObject.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/currencies/CurrencyRechargeRate.h"
#include "progression/leveling/ExperienceTable.h"
#include "progression/quests/QuestsDatabase.h"
#include "progression/quests/QuestsManager.h"
#include "progression/timed_rewards/TimedRewardsManager.h"

#include <algorithm>

namespace Marivel {
namespace {

using Common::Container::ContainerManager;
using Common::Serialization::JsonException;
using Common::Serialization::JsonExtensions;
using Common::Serialization::JsonSerializer;
using Localization::LocalizationManager;
namespace pf = platform::playfab;

// What must outlive a single state object: the receivers handed in before login and the level
// watcher that goes on after it.
struct Statics {
  std::shared_ptr<ILogInReceivers> receivers;
  // The quests follow the player's level for the rest of the run.
  platform::rx::DisposablePtr levelSubscription;
};

Statics& Stored() {
  static Statics statics;
  return statics;
}

// The watcher is disposed before the struct is replaced, so a reset ends the subscription
// explicitly instead of just dropping the pointer to it.
const bool registered = engine::StaticResets::Register("LogInToPlayFabState", [] {
  if (Stored().levelSubscription) {
    Stored().levelSubscription->Dispose();
  }
  Stored() = Statics{};
});

// Null when no view is registered. The pointer is borrowed from the container, so callers look it
// up again for each use and do not keep it.
Application::ISceneLoadingView* LoadingView() { return ContainerManager::Find<Application::ISceneLoadingView>().get(); }

// Converts a backend UTC text through milliseconds since the epoch. A text that cannot be parsed
// gives the clock's epoch, not the current time, so such a date looks very old.
std::chrono::system_clock::time_point ToTime(const std::string& utc) {
  if (const auto ms = pf::ParseUtc(utc)) {
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(*ms));
  }
  return {};
}

// A record kept as its JSON text: stored only when the text is JSON.
std::optional<std::string> JsonText(const std::string& text) {
  // The parsed value is dropped; the call is here for the exception it throws on malformed text,
  // which LoadTitleData catches and logs.
  JsonSerializer::Parse(text);
  return text;
}

} // namespace

// Wraps a member callback so that it runs only while the state is alive; the locked pointer also
// keeps the state alive until the body returns. The state must be owned by a shared_ptr: otherwise
// the weak pointer is empty and the wrapped callbacks silently do nothing.
template <typename F>
auto LogInToPlayFabState::Guarded(F&& body) {
  return [weak = weak_from_this(), body = std::forward<F>(body)](auto&&... args) {
    if (auto self = weak.lock()) {
      body(*self, std::forward<decltype(args)>(args)...);
    }
  };
}

// Replaces the earlier receivers; null removes them. The Statics struct shares ownership, while
// CurrentReceivers lends a raw pointer meant for immediate use.
void LogInToPlayFabState::SetReceivers(std::shared_ptr<ILogInReceivers> receivers) {
  Stored().receivers = std::move(receivers);
}
ILogInReceivers* LogInToPlayFabState::CurrentReceivers() { return Stored().receivers.get(); }

// Finds the player and installs the saver before the login starts, because the later steps read
// the player member and do not look it up again.
void LogInToPlayFabState::OnEnterState() {
  auto manager = ContainerManager::Find<Application::ApplicationManager>();
  if (manager == nullptr) {
    engine::Debug::LogError("LogInToPlayFabState: no ApplicationManager is registered");
  } else {
    player = manager->PlayerAccountAs<PlayerAccount>();
    // Every pause, resume and quit saves the tutorials and the quest progress.
    manager->SetBackendUserDataSaver([] {
      PlayFabUserManager::SaveTutorialsData();
      PlayFabUserManager::SaveQuestsProgressData();
    });
  }
  // Shown before the login so that the progress reports that follow have a view to go to.
  if (auto* view = LoadingView()) {
    view->Show(DATA_TO_LOAD);
  }
  LogIn();
}

// The first step and its own retry. A failure to read the player data comes back here too, since
// that data arrives with the login answer.
void LogInToPlayFabState::LogIn() {
  PlayFabLogin::Login(
      Guarded([](LogInToPlayFabState& self, const pf::LoginResult& result) { self.DownloadGameSettings(result); }),
      FailureOf("login", Guarded([](LogInToPlayFabState& self) { self.LogIn(); })));
}

void LogInToPlayFabState::DownloadGameSettings(const pf::LoginResult& result) {
  // Kept for the whole load: later steps read the inventory, currencies, user data and the
  // new-account flag from it. On a retry the argument is this very member.
  loginResult = result;
  if (!result.NewlyCreated) {
    ReadGameSettings();
    return;
  }
  // A new account keeps the device's language from its first start.
  PlayFabUserManager::SaveLanguage(
      Guarded([](LogInToPlayFabState& self) { self.ReadGameSettings(); }),
      FailureOf("language", Guarded([](LogInToPlayFabState& self) { self.DownloadGameSettings(self.loginResult); })));
}

// These settings must be in before anything else loads: they name the catalog and choose the cloud
// script revision that later requests use.
void LogInToPlayFabState::ReadGameSettings() {
  using Assets::InternalAssets::Scripts::Application::GameSettings;
  const auto retry = Guarded([](LogInToPlayFabState& self) { self.ReadGameSettings(); });
  PlayFabContentManager::DownloadTitleFile(
      PlayFabContentManager::GAME_SETTINGS, Guarded([retry](LogInToPlayFabState& self, const std::string& text) {
        GameSettings settings;
        // Unlike the other title files, an unreadable GameSettings is treated as a failed step
        // with a retry, because the load cannot go on without it.
        try {
          settings = JsonSerializer::Deserialize<GameSettings>(text);
        } catch (const JsonException& error) {
          self.OnStepFailed(std::string("GameSettings could not be read: ") + error.what(), retry);
          return;
        }
        engine::Debug::Log(settings.ToString());
        // The version gate applies to release downloads alone. When it refuses, no further step is
        // started, so the load rests behind the update dialog.
        if (Application::ApplicationManager::GetDownloadMode() == DownloadMode::Release &&
            !self.IsVersionCorrect(settings.GameVersion())) {
          return;
        }
        PlayFabEconomyManager::SetCatalogName(settings.CatalogName());
        // Stays empty when the settings name no option, and Initialize is told so instead of being
        // given a made-up default.
        std::optional<pf::CloudScriptRevisionOption> option;
        if (settings.CloudScriptRevisionOption()) {
          option = static_cast<pf::CloudScriptRevisionOption>(static_cast<int>(*settings.CloudScriptRevisionOption()));
        }
        // Comes before LoadGameData, which starts the cloud script calls.
        PlayFabCloudScriptManager::Initialize(option, settings.SpecificRevision());
        self.LoadGameData();
      }),
      Guarded([retry](LogInToPlayFabState& self, const std::string& reason) {
        self.OnStepFailed("the title file GameSettings from " + reason, retry);
      }));
}

// Compares part by part from the left, and the first difference decides. Parts 1, 10 against 1, 9
// pass because 10 is greater than 9; parts 1, 2 against 1, 3 do not. Only the parts both versions
// have are compared, so 1, 2 and 1, 2, 0 count as equal.
bool LogInToPlayFabState::IsVersionCorrect(const std::string& installedVersion, const std::string& requiredVersion) {
  const auto installed = StringExtensions::ParseVersionString(installedVersion);
  const auto required = StringExtensions::ParseVersionString(requiredVersion);
  // A version that cannot be read is logged and lets the player in, so a mistyped setting does not
  // shut everyone out.
  if (!installed || !required) {
    engine::Debug::LogError("Version check: '" + installedVersion + "' or '" + requiredVersion + "' cannot be read");
    return true;
  }
  const std::size_t common = std::min(installed->size(), required->size());
  for (std::size_t i = 0; i < common; ++i) {
    if ((*installed)[i] != (*required)[i]) {
      return (*installed)[i] > (*required)[i];
    }
  }
  return true;
}

// Checks the running application and, when it is too old, opens the update dialog. The answer is
// false even if no dialog could be shown.
bool LogInToPlayFabState::IsVersionCorrect(const std::string& requiredVersion) {
  if (IsVersionCorrect(engine::Application::Version(), requiredVersion)) {
    return true;
  }
  engine::Debug::LogWarning("The game is older than " + requiredVersion + "; the update dialog stays on top");
  if (const auto dialogs = ContainerManager::Find<DialogManager>()) {
    WarningPopupView* dialog = dialogs->OpenWarningPopupView(
        LocalizationManager::GetFormatLocalizedString("GAME_IS_NOT_UP_TO_DATE_TITLE", {}),
        LocalizationManager::GetLocalizedString("GAME_IS_NOT_UP_TO_DATE_ANDROID"),
        LocalizationManager::GetFormatLocalizedString("GAME_IS_NOT_UP_TO_DATE_UPDATE", {}),
        LocalizationManager::GetFormatLocalizedString("GAME_IS_NOT_UP_TO_DATE_QUIT", {}), false, false,
        [] { StorePageManager::OpenPageInStore(); }, [] { engine::Application::Quit(); });
    if (dialog != nullptr && dialog->Canvas() != nullptr) {
      dialog->Canvas()->SetSortingOrder(32767);
    }
  }
  return false;
}

// Prepares what the counted steps depend on: account facts, the title file requests, the quest
// manager and the player data, in that order, and starts those steps last.
void LogInToPlayFabState::LoadGameData() {
  if (player != nullptr) {
    // Set early because the language rule, the character preparation and the daily quests all
    // branch on whether the account is new.
    player->SetIsNewlyCreatedAccount(loginResult.NewlyCreated);
    if (const auto& info = loginResult.InfoResultPayload.AccountInfo) {
      player->SetCreatedTime(ToTime(info->Created));
    }
  }
  playFabId = loginResult.PlayFabId;
  Analytics::AppsFlyerLogger().Initialize(playFabId);
  Analytics::ZelkorLogger::Login(playFabId);

  LoadTitleFiles();

  // Remains null when no receivers were handed in; the quest manager is made either way.
  std::shared_ptr<IQuestsBackend> questsBackend;
  if (ILogInReceivers* receivers = CurrentReceivers()) {
    questsBackend = receivers->QuestsBackend();
  }
  // Must exist before ReadPlayerData, which stores the quest progress in it.
  questsManager = std::make_shared<QuestsManager>(questsBackend);
  ContainerManager::AddOrReplace<QuestsManager>(questsManager);

  try {
    ReadPlayerData();
  } catch (const JsonException& error) {
    // The payload is the backend's own record of this player; without it nothing can be shown.
    OnStepFailed(std::string("the player data: ") + error.what(),
                 Guarded([](LogInToPlayFabState& self) { self.LogIn(); }));
    // The counted work is not started here; the retried login comes through this method again and
    // starts it then.
    return;
  }
  StartCountedWork();
}

// Downloads one title file and gives its text to the receiver. The two failures differ: a failed
// download goes to the retry popup, while text that cannot be read is only logged and leaves the
// earlier value in place.
void LogInToPlayFabState::LoadTitleData(const std::string& key, std::function<void(const std::string&)> receiver) {
  PlayFabContentManager::DownloadTitleFile(
      key,
      [key, receiver](const std::string& text) {
        try {
          receiver(text);
        } catch (const JsonException& error) {
          engine::Debug::LogError("Title file " + key + " could not be read: " + error.what());
        }
      },
      Guarded([key, receiver](LogInToPlayFabState& self, const std::string& reason) {
        self.OnStepFailed(
            "the title file " + key + " from " + reason,
            self.Guarded([key, receiver](LogInToPlayFabState& again) { again.LoadTitleData(key, receiver); }));
      }));
}

// Requests the title files without waiting for one before asking for the next. Receivers that find
// no application manager drop their record. Most answers just fill a store; the drop-table ids
// also release a counted step.
void LogInToPlayFabState::LoadTitleFiles() {
  using Content = PlayFabContentManager;
  LoadTitleData(Content::CHAPTERS, [](const std::string& text) {
    LevelsDatabase::SetChapters(JsonSerializer::Deserialize<ChaptersObject>(text));
  });
  LoadTitleData(Content::QUESTS, [](const std::string& text) {
    // Each parsed quest is moved into its own shared_ptr, the form in which the database takes
    // them.
    std::vector<std::shared_ptr<QuestModel>> quests;
    for (auto& quest : JsonSerializer::Deserialize<std::vector<QuestModel>>(text)) {
      quests.push_back(std::make_shared<QuestModel>(std::move(quest)));
    }
    QuestsDatabase::SetQuests(std::move(quests));
  });
  LoadTitleData(Content::TIMED_REWARDS, [](const std::string& text) {
    Assets::InternalAssets::Scripts::TimedRewards::TimedRewardsManager::SetTimedRewardsManagerData(
        JsonSerializer::Deserialize<Assets::InternalAssets::Scripts::TimedRewards::TimedRewardsManagerData>(text));
  });
  LoadTitleData(Content::RANDOM_RESULT_DROP_TABLES, Guarded([](LogInToPlayFabState& self, const std::string& text) {
                  self.randomResultTablesIds = JsonSerializer::Deserialize<std::vector<std::string>>(text);
                  // A separate flag, because an empty id list is a valid answer and must not look
                  // like one that has not arrived.
                  self.randomResultTablesIdsReady = true;
                  self.TryRequestRandomResultTables();
                }));
  LoadTitleData(Content::CHARACTER_QUALIFICATIONS, [](const std::string& text) {
    ExperienceTable::SetQualificationsManager(JsonSerializer::Deserialize<Qualifications::QualificationsManager>(text));
  });
  LoadTitleData(Content::MULTIPLAYER_SETTINGS, [](const std::string& text) {
    // Checks the text first, so malformed JSON throws before a receiver can see it.
    JsonText(text);
    if (ILogInReceivers* receivers = CurrentReceivers()) {
      receivers->MultiplayerSettings(text);
    } else {
      engine::Debug::LogWarning("MultiplayerSettings (no receiver): " + text);
    }
  });
  LoadTitleData(Content::CHAT_SETTINGS, [](const std::string& text) {
    if (auto manager = ContainerManager::Find<Application::ApplicationManager>()) {
      manager->SetChatSettings(JsonText(text));
    }
  });
  LoadTitleData(Content::HP_SETTINGS, [](const std::string& text) {
    if (auto manager = ContainerManager::Find<Application::ApplicationManager>()) {
      manager->SetHPSettings(JsonText(text));
    }
  });
  LoadTitleData(Content::LOCAL_NOTIFICATION_SETTINGS, [](const std::string& text) {
    if (auto manager = ContainerManager::Find<Application::ApplicationManager>()) {
      manager->SetLocalNotificationSettings(JsonText(text));
    }
  });
  LoadTitleData(Content::CURRENCY_RECHARGE_RATES, [](const std::string& text) {
    // Shared as const: holders of the pointer read one list, and none can change it for the
    // others.
    auto rates = std::make_shared<const std::vector<CurrencyRechargeRate>>(
        JsonSerializer::Deserialize<std::vector<CurrencyRechargeRate>>(text));
    if (auto manager = ContainerManager::Find<Application::ApplicationManager>()) {
      manager->SetCurrencyRechargeRate(std::move(rates));
    }
  });
  LoadTitleData(Content::IN_APP_PRODUCT_MANAGER, [](const std::string& text) {
    if (auto manager = ContainerManager::Find<Application::ApplicationManager>()) {
      manager->SetInAppProductManager(JsonText(text));
    }
  });
  LoadTitleData(Content::TUTORIAL_LEVELS, [](const std::string& text) {
    JsonText(text);
    if (ILogInReceivers* receivers = CurrentReceivers()) {
      receivers->TutorialLevels(text);
    } else {
      engine::Debug::LogWarning("TutorialLevels (no receiver): " + text);
    }
  });
}

// Fills the account from two maps of the login answer, the read-only records first and the
// ordinary user data after them. A JsonException leaves the method part way, and LoadGameData
// turns it into a retry of the login, which sets the values anew.
void LogInToPlayFabState::ReadPlayerData() {
  using User = PlayFabUserManager;
  const auto& readOnly = loginResult.InfoResultPayload.UserReadOnlyData;
  const auto& userData = loginResult.InfoResultPayload.UserData;
  CHECK_OR_RETURN_MSG(player != nullptr, void(),
                      "LogInToPlayFabState: no PlayerAccount; the player's data is not read");
  player->SetUnlockedDanceValleyChapters(
      JsonExtensions::TryDeserialize<std::vector<int>>(readOnly, User::UNLOCKED_DV_CHAPTERS, {}, nullptr));
  player->SetCompletedLevels(
      JsonExtensions::TryDeserialize<std::vector<GameLevelSaveData>>(readOnly, User::COMPLETED_LEVELS, {}, nullptr));
  player->SetCompletedChapters(
      JsonExtensions::TryDeserialize<std::vector<int>>(readOnly, User::COMPLETED_CHAPTERS, {}, nullptr));
  player->SetTimedRewardsSaveData(JsonExtensions::TryDeserialize<PlayerAccount::TimedRewardsData>(
      readOnly, User::TIMED_REWARDS, PlayerAccount::TimedRewardsData{}, nullptr));
  player->SetMultiplayerStats(
      JsonExtensions::TryDeserialize<MultiplayerStats>(readOnly, User::MULTIPLAYER_STATS, MultiplayerStats{}, nullptr));

  player->SetCompletedTutorialsIds(
      JsonExtensions::TryDeserialize<std::vector<int>>(userData, User::COMPLETED_TUTORIALS_IDS, {}, nullptr));
  player->SetTutorialModeFinished(
      JsonExtensions::TryDeserialize<std::vector<bool>>(userData, User::TUTORIAL_MODE_FINISHED, {}, nullptr));
  // Marked only after both tutorial records have been set on the player, so the mark does not run
  // ahead of the data.
  User::MarkTutorialsLoaded();
  // A new account has just saved the language of its first start; the login's copy predates it.
  const auto language = userData.find(User::LANGUAGE);
  // A stored language wins. Without one, an existing account gets English, and a new account keeps
  // its language unless that is Unknown, which also becomes English.
  if (language != userData.end()) {
    player->SetLanguage(User::LanguageFromJson(language->second.Value));
  } else if (!loginResult.NewlyCreated || player->Language() == engine::SystemLanguage::Unknown) {
    player->SetLanguage(engine::SystemLanguage::English);
  }
  int level = JsonExtensions::TryDeserialize<int>(userData, User::LEVEL);
  const int experience = JsonExtensions::TryDeserialize<int>(userData, User::EXPERIENCE);
  // Level 0 becomes 1, so a record with no level starts the player at level 1; a stored level of 7
  // stays 7. The experience is passed on as read.
  player->InitializeExperienceModel(level == 0 ? 1 : level, experience);
  // None stands when the record is missing. A record that is present but names no enumerator is an
  // error and throws.
  Sexes sex = Sexes::None;
  if (const auto found = userData.find(User::SEX); found != userData.end()) {
    const auto parsed = Common::ParseEnumName<Sexes>(found->second.Value);
    if (!parsed) {
      throw JsonException("Sex is no Sexes name: " + found->second.Value);
    }
    sex = *parsed;
  }
  player->SetSex(sex);
  questsManager->SetQuestsProgressData(
      std::make_shared<QuestsProgressData>(JsonExtensions::TryDeserialize<QuestsProgressData>(
          userData, User::QUESTS_PROGRESS_DATA, QuestsProgressData{}, nullptr)));
}

// Starts the steps side by side. A full run reports twelve times: download settings, levels,
// catalog, drop tables, the player's characters, character templates, three leveling loads, daily
// quests, friends and the report made right here. A step added to or taken from this set must be
// matched in dataHaveToLoad, or the load ends early or not at all.
void LogInToPlayFabState::StartCountedWork() {
  LoadDownloadSettings();
  LoadCatalog();
  LoadCharacterLevelingTable();
  LoadPersonnelLevelingTable();
  LoadLevelingData();
  RefreshDailyQuests();
  RefreshFriends();
  // Friends' dancers can be lent again each day; the refresh is not waited for.
  ReportLoaded();
  PlayFabCloudScriptManager::TryRefreshFriendsCharacterUsage([](const RefreshFriendsCharacterUsageResult& result) {
    // When the backend refreshed nothing, the list of friends already asked for help is read
    // instead.
    if (!result.WasRefreshed) {
      PlayFabUserManager::RefreshAskedForHelpFriends();
    }
  });
}

void LogInToPlayFabState::LoadDownloadSettings() {
  PlayFabCloudScriptManager::RefreshDownloadSettings(
      Guarded([](LogInToPlayFabState& self) { self.OnDownloadSettingsRefreshed(); }),
      FailureOf("download settings", Guarded([](LogInToPlayFabState& self) { self.LoadDownloadSettings(); })));
}

// The level URLs are asked for only now, after the refreshed download settings are in. The
// settings and the levels count as two steps.
void LogInToPlayFabState::OnDownloadSettingsRefreshed() {
  ReportLoaded();
  LoadLevels();
}

void LogInToPlayFabState::LoadLevels() {
  PlayFabContentManager::DownloadAllLevels(PlayFabContentManager::GetURLsForLevels(),
                                           Guarded([](LogInToPlayFabState& self) { self.ReportLoaded(); }));
}

// The start of a chain: catalog, then custom data, then drop tables, characters and templates. The
// catalog counts as soon as it arrives; the custom data has no report of its own.
void LogInToPlayFabState::LoadCatalog() {
  PlayFabEconomyManager::GetItemsCatalog(
      Guarded([](LogInToPlayFabState& self, const pf::GetCatalogItemsResult& result) {
        self.ReportLoaded();
        self.LoadCustomData(result.Catalog);
      }),
      FailureOf("catalog", Guarded([](LogInToPlayFabState& self) { self.LoadCatalog(); })));
}

void LogInToPlayFabState::LoadCustomData(std::vector<pf::CatalogItem> items) {
  PlayFabContentManager::DownloadAllItemsCustomData(
      std::move(items), Guarded([](LogInToPlayFabState& self, std::vector<pf::CatalogItem> withData) {
        self.OnItemsCatalogReceived(std::move(withData));
      }));
}

// The items are stored first because the steps below read them through ItemsCatalog. Three counted
// steps leave from here.
void LogInToPlayFabState::OnItemsCatalogReceived(std::vector<pf::CatalogItem> items) {
  ItemsCatalog::SetItems(items);
  catalogItemsReady = true;
  TryRequestRandomResultTables();
  PreparePlayerCharacters();
  CountCharacterTemplates();
}

// Cuts the ids into consecutive groups, keeping their order. With a limit of 10, 25 ids would give
// groups of 10, 10 and 5; an empty list gives no groups.
std::vector<std::vector<std::string>>
LogInToPlayFabState::SplitRandomResultTableIds(const std::vector<std::string>& ids) {
  std::vector<std::vector<std::string>> calls;
  for (std::size_t start = 0; start < ids.size(); start += MAX_RANDOM_RESULT_TABLES_PER_CALL) {
    // Keeps the last group from running past the end of the list when it is not full.
    const std::size_t end = std::min(ids.size(), start + MAX_RANDOM_RESULT_TABLES_PER_CALL);
    calls.emplace_back(ids.begin() + static_cast<std::ptrdiff_t>(start),
                       ids.begin() + static_cast<std::ptrdiff_t>(end));
  }
  return calls;
}

void LogInToPlayFabState::TryRequestRandomResultTables() {
  // The ids (a title file) and the catalog with its custom data arrive in any order; the tables
  // are asked for once both are in.
  if (!randomResultTablesIdsReady || !catalogItemsReady) {
    return;
  }
  const auto calls = SplitRandomResultTableIds(randomResultTablesIds);
  // Set to the full number before the first request leaves, so an answer that comes at once cannot
  // bring it to zero while others are still to be sent.
  randomTablesLoadIterations = static_cast<int>(calls.size());
  // With no calls there is no answer to bring the counter to zero, so the step is reported here.
  if (calls.empty()) {
    engine::Debug::LogWarning("No drop-table ids; the drop tables count as loaded");
    ReportLoaded();
    return;
  }
  for (const auto& ids : calls) {
    GetRandomResultTables(ids);
  }
}

// The retry captures its own group of ids, so groups that have arrived are not asked for again. A
// failure leaves the counter alone, and the group is still awaited.
void LogInToPlayFabState::GetRandomResultTables(std::vector<std::string> ids) {
  PlayFabCloudScriptManager::GetRandomResultTables(
      ids, Guarded([](LogInToPlayFabState& self, const std::vector<RandomResultTableListing>& tables) {
        self.OnRandomTablesLoaded(tables);
      }),
      FailureOf("drop tables", Guarded([ids](LogInToPlayFabState& self) { self.GetRandomResultTables(ids); })));
}

// Groups may arrive in any order, since each is added to the catalog on its own. With three calls
// the counter goes 2, 1, 0, and the third answer reports the whole step once.
void LogInToPlayFabState::OnRandomTablesLoaded(const std::vector<RandomResultTableListing>& tables) {
  ItemsCatalog::AddRandomResultTable(tables);
  if (--randomTablesLoadIterations == 0) {
    ReportLoaded();
  }
}

// Chooses the source of the player's inventory: a grant and a fresh read for a new account, the
// login answer for an existing one. All branches that succeed end in RefreshPlayerCharacters,
// which makes the report.
void LogInToPlayFabState::PreparePlayerCharacters() {
  if (player == nullptr) {
    RefreshPlayerCharacters();
    return;
  }
  if (player->IsNewlyCreatedAccount) {
    // Shared by the grant and the inventory read, so a failure of either comes back to the top of
    // this method.
    const auto retry = Guarded([](LogInToPlayFabState& self) { self.PreparePlayerCharacters(); });
    PlayFabCloudScriptManager::GrantDefaultCharacters(
        Guarded([retry](LogInToPlayFabState& self) {
          PlayFabUserManager::RefreshInventoryAndCurrencies(
              self.Guarded([](LogInToPlayFabState& again) { again.RefreshPlayerCharacters(); }),
              self.FailureOf("inventory", retry));
        }),
        FailureOf("default dancers", retry));
    return;
  }
  PlayFabUserManager::RefreshUserCurrentCharacters();
  PlayFabUserManager::RefreshPersonnel();
  std::map<std::string, VirtualCurrencyRecharge> recharges;
  // Rebuilds the recharge entries in the game's own type, keyed by currency code, with the time
  // text converted. An unreadable time becomes the epoch.
  for (const auto& [code, recharge] : loginResult.InfoResultPayload.UserVirtualCurrencyRechargeTimes) {
    recharges.emplace(code, VirtualCurrencyRecharge{recharge.RechargeMax, ToTime(recharge.RechargeTime)});
  }
  player->SetCurrencies(loginResult.InfoResultPayload.UserVirtualCurrency, recharges);
  RefreshPlayerCharacters();
}

// Reports first and refreshes afterwards, so the load can end before the characters have been
// read, and a failed refresh does not hold it up.
void LogInToPlayFabState::RefreshPlayerCharacters() {
  ReportLoaded();
  PlayFabUserManager::RefreshPlayerCharacters(
      true, true, true, Guarded([](LogInToPlayFabState& self) {
        // A new account's inventory was read again after the grant; the login's copy is older.
        if (self.player != nullptr && !self.player->IsNewlyCreatedAccount) {
          // Copies the item id, instance id and remaining uses of each item in the login answer;
          // no other field of the instance is carried over.
          std::vector<InventoryItemInstance> items;
          for (const auto& instance : self.loginResult.InfoResultPayload.UserInventory) {
            items.push_back(InventoryItemInstance{instance.ItemId, instance.ItemInstanceId, instance.RemainingUses});
          }
          self.player->SetInventory(items, nullptr);
        }
      }),
      [](const pf::PlayFabError& error) {
        // Step 5 counted already; the dancers stay as the inventory made them.
        engine::Debug::LogError("The player's dancers could not be read: " + error.GenerateErrorReport());
      });
}

// Counts the character templates still loading and listens to each of them. It needs the catalog
// items in place, so it runs after SetItems.
void LogInToPlayFabState::CountCharacterTemplates() {
  const auto characters = ItemsCatalog::GetAllItemsOfType<CharacterInventoryItem>(ItemType::Character);
  characterTemplatesToLoad = 0;
  for (const auto& item : characters) {
    // A template that finished before this point has raised its event already.
    if (item == nullptr || item->IsViewTemplateLoadFinished()) {
      continue;
    }
    ++characterTemplatesToLoad;
    const int token = item->OnViewTemplateLoadedEvent.Add(
        Guarded([](LogInToPlayFabState& self) { self.OnCharacterTemplateLoaded(); }));
    // The item and its token are kept together, because both are needed to remove the handler
    // later.
    templateSubscriptions.emplace_back(item, token);
  }
  // If the templates are already finished or there are none, no event will come, so the step
  // reports itself here.
  if (characterTemplatesToLoad == 0) {
    ReportLoaded();
  }
}

// Runs once for each awaited template; the last one ends the subscriptions and reports the step.
// With two templates the first call leaves 1 and returns.
void LogInToPlayFabState::OnCharacterTemplateLoaded() {
  if (--characterTemplatesToLoad != 0) {
    return;
  }
  // Removing a handler ends it, so the handler that is running is not removed from inside itself:
  // the subscriptions end on the next frame.
  engine::MainThreadQueue::Post([subscriptions = std::move(templateSubscriptions)] {
    for (const auto& [weakItem, token] : subscriptions) {
      // The item is held weakly and may be gone by the next frame; then there is nothing left to
      // remove.
      if (const auto item = weakItem.lock()) {
        item->OnViewTemplateLoadedEvent.Remove(token);
      }
    }
  });
  // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly.
  templateSubscriptions.clear();
  ReportLoaded();
}

// Counts on success alone. A failure sends the same request again through the popup, so the step
// is still reported once.
void LogInToPlayFabState::LoadCharacterLevelingTable() {
  PlayFabCloudScriptManager::GetCharacterLevelingTable(
      Guarded([](LogInToPlayFabState& self, const LevelingTable& table) {
        self.ReportLoaded();
        ExperienceTable::SetCharactersLevelingTable(table);
      }),
      FailureOf("dancer leveling table",
                Guarded([](LogInToPlayFabState& self) { self.LoadCharacterLevelingTable(); })));
}

void LogInToPlayFabState::LoadPersonnelLevelingTable() {
  PlayFabCloudScriptManager::GetPersonnelLevelingTable(
      Guarded([](LogInToPlayFabState& self, const LevelingTable& table) {
        self.ReportLoaded();
        ExperienceTable::SetPersonnelLevelsTable(table);
      }),
      FailureOf("staff leveling table", Guarded([](LogInToPlayFabState& self) { self.LoadPersonnelLevelingTable(); })));
}

// One answer brings both the player levels and the ability levels, so the two tables count as one
// step.
void LogInToPlayFabState::LoadLevelingData() {
  PlayFabContentManager::GetLevelingData(
      Guarded([](LogInToPlayFabState& self, std::vector<LevelingUpData> players,
                 std::vector<BaseLevelingUpData> abilities) {
        self.ReportLoaded();
        ExperienceTable::SetPlayerExperienceLevels(std::move(players));
        ExperienceTable::SetAbilityLevels(std::move(abilities));
      }),
      FailureOf("leveling tables", Guarded([](LogInToPlayFabState& self) { self.LoadLevelingData(); })));
}

// Refreshes the quests, then watches the player's level so that a level change updates the active
// ones. A new account forces the refresh.
void LogInToPlayFabState::RefreshDailyQuests() {
  const bool force = player != nullptr && player->IsNewlyCreatedAccount;
  PlayFabCloudScriptManager::TryRefreshDailyQuests(
      force, Guarded([](LogInToPlayFabState& self) {
        self.ReportLoaded();
        // Weak pointers, because the subscription sits in static storage: strong ones would keep
        // the quest manager and the account alive after their owners let go.
        std::weak_ptr<QuestsManager> quests = self.questsManager;
        std::weak_ptr<PlayerAccount> account = self.player;
        // Ends the watcher of an earlier login, so that one level change does not update the
        // quests through two of them.
        if (Stored().levelSubscription) {
          Stored().levelSubscription->Dispose();
        }
        Stored().levelSubscription = platform::rx::FrameStreams::EveryValueChanged<int>(
            [account] {
              const auto player = account.lock();
              // Without an account or an experience model the watched value is 0, so the watcher
              // needs no separate case for a missing player.
              return player != nullptr && player->ExperienceModel != nullptr ? player->ExperienceModel->Level : 0;
            },
            [quests](const int&) {
              if (auto manager = quests.lock()) {
                manager->UpdateActiveQuests();
              }
            });
      }),
      FailureOf("daily quests", Guarded([](LogInToPlayFabState& self) { self.RefreshDailyQuests(); })));
}

void LogInToPlayFabState::RefreshFriends() {
  PlayFabUserManager::RefreshFriendsList(
      Guarded([](LogInToPlayFabState& self) { self.ReportLoaded(); }),
      FailureOf("friends", Guarded([](LogInToPlayFabState& self) { self.RefreshFriends(); })));
}

// The single counter behind the steps. With a total of 12, the report that reads 12/12 finishes
// the load; a further one would still be logged and shown but not finish it again, because
// handedBack is set.
void LogInToPlayFabState::ReportLoaded() {
  ++dataLoaded;
  if (auto* view = LoadingView()) {
    view->ReportActionCompleted();
  }
  engine::Debug::LogWarning(std::to_string(dataLoaded) + "/" + std::to_string(dataHaveToLoad));
  if (dataLoaded >= dataHaveToLoad && !handedBack) {
    // Set before finishing, so a report made from inside FinishLoggingIn cannot start it a second
    // time.
    handedBack = true;
    FinishLoggingIn();
  }
}

// Hides the level-up dialog before the installer takes over, so the dialog is not left over the
// next stage.
void LogInToPlayFabState::FinishLoggingIn() {
  if (ILogInReceivers* receivers = CurrentReceivers()) {
    receivers->HideLevelUpDialog();
  }
  applicationInstaller.OnLoggedInToPlayFab();
}

// Builds the failure callback of a backend request: it puts the step's name before the error
// report and passes the retry on. The retry is guarded by its maker, and this wrapper guards
// itself.
std::function<void(const pf::PlayFabError&)> LogInToPlayFabState::FailureOf(const std::string& step, Retry retry) {
  return Guarded([step, retry](LogInToPlayFabState& self, const pf::PlayFabError& error) {
    self.OnStepFailed(step + ": " + error.GenerateErrorReport(), retry);
  });
}

// Collects failed steps behind one popup. If the catalog and the friends fail together, the first
// opens the popup, the second is logged, and one tap on retry runs both again.
void LogInToPlayFabState::OnStepFailed(const std::string& step, Retry retry) {
  // Queued before the popup is checked, so a step that fails while the popup is open is still
  // repeated by it.
  pendingRetries.push_back(std::move(retry));
  const std::string reason = "start-up could not load " + step;
  if (retryPopupOpen) {
    engine::Debug::LogError("Start-up could not load " + step);
    return;
  }
  const auto runRetries = Guarded([](LogInToPlayFabState& self) {
    // Cleared before the retries run, so a retry that fails at once can open a new popup.
    self.retryPopupOpen = false;
    // The list is taken out before the loop, because a retry that fails right away adds to
    // pendingRetries and would otherwise change the vector being walked.
    auto retries = std::move(self.pendingRetries);
    self.pendingRetries.clear();
    for (const auto& action : retries) {
      if (action) {
        action();
      }
    }
  });
  using Application::Install::LoadingFailure;
  const auto* popup = LoadingFailure::ReportWithPopup(
      reason, {"STARTUP_LOAD_FAILED_TITLE", "STARTUP_LOAD_FAILED_MESSAGE", "STARTUP_LOAD_RETRY", "STARTUP_LOAD_QUIT"},
      runRetries, Guarded([](LogInToPlayFabState& self) {
        self.retryPopupOpen = false;
        engine::Application::Quit();
      }));
  // When no popup could be shown the flag stays false, so the next failure tries to open one, and
  // its retry button also runs the steps queued before.
  retryPopupOpen = popup != nullptr;
}

} // namespace Marivel
