#pragma once

#include "backend/records/DailyRewardData.h"
#include "backend/requests/CustomPlayFabLogger.h"
#include "backend/requests/PlayFabApi.h"
#include "backend/requests/PlayFabCallManager.h"
#include "foundation/serialization/JsonException.h"
#include "foundation/serialization/JsonSerializer.h"
#include "platform/http/HttpResponse.h"
#include "platform/playfab/client/EconomyModels.h"
#include "platform/playfab/client/PlayFabError.h"
#include "progression/leveling/BaseLevelingUpData.h"
#include "progression/leveling/LevelingUpData.h"
#include "progression/levels/LevelProgress.h"
#include "progression/staff/PersonnelLevelingSettings.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Marivel {

// The game's static data: the content server's files (title files, catalog custom data,
// localization, levels) fetched with HTTP GET below ApplicationConstants::VINTARO_ROOT, and the
// few tables of the backend's title data fetched by key. Every callback runs on the main thread.
//
// A download counts only when an answer arrived with a status below 400: an error page, a missing
// file or no answer at all is a failure, logged, and its body is never taken for data.
class PlayFabContentManager {
public:
  PlayFabContentManager() = delete;

  using ErrorCallback = std::function<void(const platform::playfab::PlayFabError&)>;
  using DownloadCallback = std::function<void(const platform::http::HttpResponse&)>;

  // Title files of the content server.
  static constexpr const char* GAME_SETTINGS = "GameSettings";
  static constexpr const char* CHAPTERS = "Chapters";
  static constexpr const char* QUESTS = "Quests";
  static constexpr const char* TIMED_REWARDS = "TimedRewards";
  static constexpr const char* RANDOM_RESULT_DROP_TABLES = "RandomResultDropTables";
  static constexpr const char* CHARACTER_QUALIFICATIONS = "CharactersQualifications";
  static constexpr const char* MULTIPLAYER_SETTINGS = "MultiplayerSettings";
  static constexpr const char* CHAT_SETTINGS = "ChatSettings";
  static constexpr const char* HP_SETTINGS = "HPSettings";
  static constexpr const char* LOCAL_NOTIFICATION_SETTINGS = "LocalNotificationSettings";
  static constexpr const char* CURRENCY_RECHARGE_RATES = "CurrencyRechargeRates";
  static constexpr const char* TUTORIAL_LEVELS = "TutorialLevels";
  static constexpr const char* IN_APP_PRODUCT_MANAGER = "InAppProductManager";
  // Keys of the backend's title data.
  static constexpr const char* PROGRESSIVE_REWARD_TABLE = "ProgressiveRewardTable";
  static constexpr const char* ADDITIONAL_LEVEL_REWARDS = "AdditionalLevelRewards";
  static constexpr const char* CHARACTER_CONSTANTS = "CharactersConstants";
  static constexpr const char* PERSONNEL_CONSTANTS = "PersonnelConstants";
  static constexpr const char* PLAYER_EXPERIENCE_LEVELS = "PlayersLevelsTable";
  static constexpr const char* CHARACTER_ABILITY_TABLE = "AbilityLevelsTable";
  // Named by the title data, read by nothing.
  static constexpr const char* CHARACTER_SHARDS_LEVELS = "ShardsLevelsTable";
  static constexpr const char* CHARACTER_SHARDS_LEVEL_LIMITS = "CharacterShardsLevelLimits";
  static constexpr const char* DOWNLOAD_LEVELS_SETTINGS = "DownloadLevelSettings";

  static constexpr const char* TITLE_DATA_FOLDER = "QV_Title_Data";
  static constexpr const char* CATALOG_CUSTOM_DATA_FOLDER = "QV_Catalog_CustomData";
  static constexpr const char* LOCALIZATION_FOLDER = "QV_Localization";

  // The folders carry "_dev" in every build flavour but release.
  static std::string TitleDataFolder();
  static std::string CatalogCustomDataFolder();
  static std::string LocalizationFolder();
  // VINTARO_ROOT + "/" + folder + "/" + name + extension, folder and name percent-encoded. A name
  // that is not one plain file name (a '/', "..") is logged and gives an empty address, which
  // every download refuses.
  static std::string ContentFileUrl(const std::string& folder, const std::string& name, const std::string& extension);
  static std::string TitleFileUrl(const std::string& key);
  static std::string CatalogCustomDataUrl(const std::string& itemId);
  static std::string LocalizationFileUrl(const std::string& languageName);

  // One GET, waited for across frames by a routine on CoroutineHelper; the callback receives the
  // finished answer (status, body, transport error).
  static void DownloadDataByUrl(const std::string& url, DownloadCallback callback);

  // A title file's text, only from a successful answer. A failure is logged with the key and
  // answers onFailure (when given) with where it was asked for and why it failed, instead of the
  // callback.
  static void DownloadTitleFile(const std::string& key, std::function<void(const std::string& text)> callback,
                                std::function<void(const std::string& reason)> onFailure = nullptr);

  // Fetches the file of LocalizationManager's current language and loads it into the table; when
  // that fails, tries the English file once. The callback runs in every case, after the table
  // was loaded or when nothing could be had.
  static void DownloadLocalizationFile(std::function<void()> callback);

  // Fetches every item's custom-data file at once and replaces the item's CustomData with the
  // body of each successful answer; a failed one is logged and the item keeps the custom data the
  // catalog came with. The callback gets the items when the last answer is in (at once for an
  // empty list).
  using CatalogItems = std::vector<platform::playfab::CatalogItem>;
  static void DownloadAllItemsCustomData(CatalogItems items, std::function<void(CatalogItems)> callback);

  // LevelUrlPattern + index + ".json" for every index below LevelsAmount of the download settings
  // ApplicationManager holds; empty when it holds none.
  static std::vector<std::string> GetURLsForLevels();
  // Fetches all level files at once; when all have answered, parses the successful non-empty ones
  // (an unreadable one is logged and left out), orders them by Id, hands them to
  // LevelsDatabase::SetLevels and runs the callback. Failed downloads are logged and left out.
  static void DownloadAllLevels(const std::vector<std::string>& urls, std::function<void()> callback);

  // Backend title data of one key read as T. A missing key is logged and answers nullopt. A
  // failed request logs "Couldn't get title data." and answers onError (when given); a request
  // lost for lack of service is replayed by the no-internet flow.
  template <typename T>
  static void GetContent(const std::string& key, std::function<void(std::optional<T>)> callback,
                         ErrorCallback onError = nullptr) {
    GetTitleDataKeys(
        {key},
        [key, callback](const std::map<std::string, std::string>& data) {
          std::optional<T> value;
          const auto found = data.find(key);
          if (found == data.end()) {
            CustomPlayFabLogger::LogError("Key " + key + " is not present in the data dictionary!");
          } else {
            try {
              value = Common::Serialization::JsonSerializer::Deserialize<T>(found->second);
            } catch (const Common::Serialization::JsonException& error) {
              CustomPlayFabLogger::LogError("Title data " + key + " could not be read: " + error.what());
            }
          }
          if (callback) {
            callback(std::move(value));
          }
        },
        onError);
  }

  static void GetProgressiveRewardTable(std::function<void(std::optional<std::vector<DailyRewardData>>)> callback,
                                        ErrorCallback onError = nullptr);
  static void GetAdditionalLevelRewards(std::function<void(std::optional<LevelProgress>)> callback,
                                        ErrorCallback onError = nullptr);
  static void GetCharacterLevelingDataSettings(std::function<void(std::optional<PersonnelLevelingSettings>)> callback,
                                               ErrorCallback onError = nullptr);
  static void GetPersonnelLevelingDataSettings(std::function<void(std::optional<PersonnelLevelingSettings>)> callback,
                                               ErrorCallback onError = nullptr);

  // "PlayersLevelsTable" and "AbilityLevelsTable" in one request. A missing or unreadable table is
  // logged and answers onError, as a failed request does.
  static void GetLevelingData(
      std::function<void(std::vector<LevelingUpData> playerLevels, std::vector<BaseLevelingUpData> abilityLevels)>
          callback,
      ErrorCallback onError = nullptr);

  // The records the start-up reads from the content server, read again from the backend's title
  // data and handed to the same receivers; then the callback runs. A key the title data lacks or
  // cannot be read leaves the receiver as it was and answers onError, as a failed request does.
  static void RefreshMultiplayerSettings(std::function<void()> callback, ErrorCallback onError = nullptr);
  static void RefreshChapters(std::function<void()> callback, ErrorCallback onError = nullptr);
  static void RefreshQuests(std::function<void()> callback, ErrorCallback onError = nullptr);
  static void RefreshHPSettings(std::function<void()> callback, ErrorCallback onError = nullptr);
  static void RefreshLocalNotificationSettings(std::function<void()> callback, ErrorCallback onError = nullptr);
  static void RefreshCurrencyRechargeRates(std::function<void()> callback, ErrorCallback onError = nullptr);
  // "TutorialLevels" of the backend's title data into TutorialLevelsDatabase, the same way.
  static void DownloadAllTutorialLevels(std::function<void()> callback, ErrorCallback onError = nullptr);

  // The raw title data of several keys; the request is tracked and replayed like the others.
  static void GetTitleDataKeys(const std::vector<std::string>& keys,
                               std::function<void(const std::map<std::string, std::string>&)> callback,
                               ErrorCallback onError = nullptr);
};

} // namespace Marivel
