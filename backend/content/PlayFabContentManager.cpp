/*
 * Fetches the game's static data from two sources and hands it to the databases and managers that
 * keep it. Content files go from a built address through DownloadDataByUrl, whose routine waits
 * across frames, while title data is asked for by key through GetTitleDataKeys, on which the typed
 * readers and the Refresh methods are built. Results arrive in callbacks rather than as return
 * values, and a batch of downloads shares one counted object that the last answer completes.
 * GetURLsForLevels needs the download settings to be in ApplicationManager before it is called.
 * Receivers are looked up when an answer arrives, not when the request is made.
 */
#include "backend/content/PlayFabContentManager.h"

#include "engine/core/Check.h"
#include "backend/login/LogInToPlayFabState.h"
#include "battle/tutorial/TutorialLevelsDatabase.h"
#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"
#include "engine/core/Routine.h"
#include "engine/platform/SystemLanguage.h"
#include "foundation/application/ApplicationConstants.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/helpers/CoroutineHelper.h"
#include "platform/http/HttpClient.h"
#include "platform/http/UrlEncoding.h"
#include "progression/chapters/ChaptersObject.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/currencies/CurrencyRechargeRate.h"
#include "progression/quests/QuestsDatabase.h"
#include "progression/levels/GameLevel.h"

#include <algorithm>
#include <memory>

namespace Marivel {
namespace {

using Common::Container::ContainerManager;
using Common::Serialization::JsonException;
using Common::Serialization::JsonSerializer;
using Localization::LocalizationManager;
using platform::http::HttpResponse;

// Outside release a folder constant such as "QV_Title_Data" becomes "QV_Title_Data_dev". The mode
// is read on every call, so an address always matches the mode at the time it is built.
std::string WithFlavour(const char* folder) {
  std::string name = folder;
  if (Application::ApplicationManager::GetDownloadMode() != DownloadMode::Release) {
    name += "_dev";
  }
  return name;
}

// Why an answer is not data, for the log.
std::string FailureText(const HttpResponse& response) {
  // With a transport error no status was received, so the error text is reported in place of a
  // code that would mean nothing.
  return response.transportError ? "no answer (" + response.error + ")"
                                 : "status " + std::to_string(response.responseCode);
}

// Calling an empty std::function throws std::bad_function_call, so callers that allow a missing
// callback come through here.
void Run(const char* where, const std::function<void()>& callback) {
  if (callback) {
    engine::SafeInvoke(where, callback);
  }
}

// One localization attempt; on failure the English file is tried once (retryWithEnglish), then
// the callback runs without data.
void DownloadLocalization(const std::string& languageName, bool retryWithEnglish, std::function<void()> callback) {
  // The address is built once and captured, so that the failure log names exactly what was
  // requested.
  const std::string url = PlayFabContentManager::LocalizationFileUrl(languageName);
  PlayFabContentManager::DownloadDataByUrl(url, [url, retryWithEnglish,
                                                 callback = std::move(callback)](const HttpResponse& response) {
    if (response.IsSuccess()) {
      engine::Debug::Log("Localization file loaded: " + response.text);
      // The table is filled before the callback runs, so code in the callback can already look up
      // texts in the new language.
      LocalizationManager::SetLocalizationFileData(response.text);
      Run("DownloadLocalizationFile callback", callback);
      return;
    }
    engine::Debug::LogError("Localization file could not be loaded from " + url + ": " + FailureText(response));
    if (retryWithEnglish) {
      // Passing false ends the chain: a failure of this second attempt falls through to the plain
      // callback below. From the first call there are therefore at most two requests, also when
      // the first language was already English.
      DownloadLocalization(std::string(engine::SystemLanguageName(engine::SystemLanguage::English)), false, callback);
      return;
    }
    Run("DownloadLocalizationFile callback", callback);
  });
}

// Collects the answers of a set of parallel downloads; changed only on the main thread.
struct LevelDownloads {
  // One slot per requested address, in request order. A slot stays empty when its download failed,
  // which FinishLevels treats the same as an empty body.
  std::vector<std::string> texts;
  // Answers still to come, counting failures too; the batch ends when this reaches zero.
  std::size_t outstanding = 0;
  std::function<void()> callback;
};

// Runs once per batch, after the last answer or straight away for an empty list of addresses.
// SetLevels is called even when nothing could be parsed, so the database then receives an empty
// list and the callback still runs.
void FinishLevels(const LevelDownloads& downloads) {
  std::vector<std::shared_ptr<GameLevel>> levels;
  for (const std::string& text : downloads.texts) {
    if (text.empty()) {
      continue;
    }
    // The try block sits inside the loop so that one malformed file costs only its own level and
    // the remaining texts are still parsed.
    try {
      levels.push_back(std::make_shared<GameLevel>(JsonSerializer::Deserialize<GameLevel>(text)));
    } catch (const JsonException& error) {
      CustomPlayFabLogger::LogError(std::string("Level json could not be deserialized\nReason: ") + error.what() +
                                    "\n" + text);
    }
  }
  // Levels are ordered by the Id inside each file, not by file number. The sort is stable, so two
  // levels with the same Id keep the order of their addresses and the result does not depend on
  // which answer came first.
  std::stable_sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a->Id < b->Id; });
  LevelsDatabase::SetLevels(std::move(levels));
  Run("DownloadAllLevels callback", downloads.callback);
}

void LogTitleDataError(const platform::playfab::PlayFabError& error) {
  CustomPlayFabLogger::LogError("Couldn't get title data.", error);
}

// The records as the databases keep them.
template <typename T>
std::vector<std::shared_ptr<T>> Shared(std::vector<T> records) {
  // Every record gets its own shared pointer, so a holder can keep a single record alive without
  // the whole list. The records are moved, which is why the vector is taken by value.
  std::vector<std::shared_ptr<T>> shared;
  shared.reserve(records.size());
  for (auto& record : records) {
    shared.push_back(std::make_shared<T>(std::move(record)));
  }
  return shared;
}

// A title-data answer that holds no usable record: logged, and answered as a refused request.
void ReportUnusable(const char* where, const std::string& problem,
                    const PlayFabContentManager::ErrorCallback& onError) {
  // The problem text is used twice, in the log and inside the error, so a caller's onError can
  // show the same reason. InvalidParams marks an answer that came but was unusable, as opposed to
  // the ConnectionError that GetTitleDataKeys makes when there is no client.
  CustomPlayFabLogger::LogError(problem);
  if (onError) {
    engine::SafeInvoke(
        where, onError,
        platform::playfab::PlayFabError::Make(platform::playfab::PlayFabErrorCode::InvalidParams, problem));
  }
}

// One record of the title data as T handed to `apply`, then `callback`; a missing or unreadable
// record answers onError instead (GetContent has logged it).
template <typename T>
void Refresh(const char* key, std::function<void(T)> apply, std::function<void()> callback,
             PlayFabContentManager::ErrorCallback onError) {
  // onError is copied into the lambda and also passed on, because it serves two separate paths:
  // the lambda uses it for an unusable record, GetTitleDataKeys for a failed request. One request
  // takes one of these paths, so onError is not answered twice. The key is captured as a bare
  // pointer, so it must outlive the request; the class's string constants do.
  PlayFabContentManager::GetContent<T>(
      key,
      [key, apply = std::move(apply), callback = std::move(callback), onError](std::optional<T> record) {
        if (!record) {
          ReportUnusable("Refresh error", std::string("Title data ") + key + " is missing or unreadable", onError);
          return;
        }
        // The receiver gets the record before the callback runs, so the callback can rely on the
        // new data being in place.
        engine::SafeInvoke("Refresh receiver", apply, std::move(*record));
        Run("Refresh callback", callback);
      },
      onError);
}

// Records kept as their JSON text by their receivers: handed on only when the text is JSON.
void RefreshText(const char* key, std::function<void(const std::string&)> apply, std::function<void()> callback,
                 PlayFabContentManager::ErrorCallback onError) {
  PlayFabContentManager::GetTitleDataKeys(
      {key},
      [key, apply = std::move(apply), callback = std::move(callback),
       onError](const std::map<std::string, std::string>& data) {
        // An empty problem means the text is usable. Both failure branches write a non-empty
        // message, so the single test below covers a missing key and bad JSON alike.
        std::string problem;
        const auto found = data.find(key);
        if (found == data.end()) {
          problem = std::string("Key ") + key + " is not present in the data dictionary!";
        } else {
          try {
            // The parsed result is thrown away; the call is made for the exception it raises on
            // malformed text. It checks the syntax and not whether the fields a receiver expects
            // are there.
            JsonSerializer::Parse(found->second);
          } catch (const JsonException& error) {
            problem = std::string("Title data ") + key + " could not be read: " + error.what();
          }
        }
        if (!problem.empty()) {
          ReportUnusable("Refresh error", problem, onError);
          return;
        }
        engine::SafeInvoke("Refresh receiver", apply, found->second);
        Run("Refresh callback", callback);
      },
      onError);
}

} // namespace

std::string PlayFabContentManager::TitleDataFolder() { return WithFlavour(TITLE_DATA_FOLDER); }
std::string PlayFabContentManager::CatalogCustomDataFolder() { return WithFlavour(CATALOG_CUSTOM_DATA_FOLDER); }
std::string PlayFabContentManager::LocalizationFolder() { return WithFlavour(LOCALIZATION_FOLDER); }

std::string PlayFabContentManager::ContentFileUrl(const std::string& folder, const std::string& name,
                                                  const std::string& extension) {
  // Item ids and language names end up here as file names, so a separator or a dot name could
  // otherwise point to another folder. "a/b" and ".." are refused, while "a..b" passes because it
  // is still one plain name.
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) {
    engine::Debug::LogError("Content file name \"" + name + "\" refused: it must name one file of " + folder);
    return {};
  }
  // The extension is appended unencoded, so callers pass it with its dot. In a development build
  // the key "Chapters" gives the root followed by "/QV_Title_Data_dev/Chapters.json".
  return Application::ApplicationConstants::VINTARO_ROOT() + "/" + platform::http::UrlEncoding::EncodePath(folder) +
         "/" + platform::http::UrlEncoding::EncodePath(name) + extension;
}

std::string PlayFabContentManager::TitleFileUrl(const std::string& key) {
  return ContentFileUrl(TitleDataFolder(), key, ".json");
}

std::string PlayFabContentManager::CatalogCustomDataUrl(const std::string& itemId) {
  return ContentFileUrl(CatalogCustomDataFolder(), itemId, ".json");
}

std::string PlayFabContentManager::LocalizationFileUrl(const std::string& languageName) {
  return ContentFileUrl(LocalizationFolder(), languageName, ".tsv");
}

namespace {

// Waits across frames for one GET, then hands its answer on.
engine::Routine WaitForDownload(std::shared_ptr<platform::http::HttpRequest> request,
                                PlayFabContentManager::DownloadCallback callback) {
  // The frame keeps the request alive; the wait holds only its address (a capture that needs
  // destroying does not survive a co_await operand with this compiler).
  const platform::http::HttpRequest* pending = request.get();
  co_await engine::WaitUntil{[pending] { return pending->IsDone(); }};
  // Failed answers are passed on as well, so each callback has to test IsSuccess before it uses
  // the body. The request is released with this routine, so a callback must copy the text it wants
  // to keep.
  if (callback) {
    engine::SafeInvoke("DownloadDataByUrl callback", callback, request->Response());
  }
}

} // namespace

void PlayFabContentManager::DownloadDataByUrl(const std::string& url, DownloadCallback callback) {
  // The routine takes ownership of the request and of the callback, so the caller may let go of
  // everything as soon as this returns.
  CoroutineHelper::Instance()->StartRoutine(WaitForDownload(platform::http::HttpClient::Get(url), std::move(callback)));
}

void PlayFabContentManager::DownloadTitleFile(const std::string& key, std::function<void(const std::string&)> callback,
                                              std::function<void(const std::string&)> onFailure) {
  const std::string url = TitleFileUrl(key);
  DownloadDataByUrl(
      url, [key, url, callback = std::move(callback), onFailure = std::move(onFailure)](const HttpResponse& response) {
        if (!response.IsSuccess()) {
          // The reason holds the address and the cause but not the key, which is added for the log
          // alone; onFailure receives the text without it.
          const std::string reason = url + ": " + FailureText(response);
          engine::Debug::LogError("Title file " + key + " could not be loaded from " + reason);
          if (onFailure) {
            engine::SafeInvoke("DownloadTitleFile failure", onFailure, reason);
          }
          return;
        }
        if (callback) {
          engine::SafeInvoke("DownloadTitleFile callback", callback, response.text);
        }
      });
}

void PlayFabContentManager::DownloadLocalizationFile(std::function<void()> callback) {
  engine::SystemLanguage language = LocalizationManager::CurrentLanguage();
  // Unknown has no localization file of its own to ask for, so it is mapped to English before the
  // file name is made.
  if (language == engine::SystemLanguage::Unknown) {
    language = engine::SystemLanguage::English;
  }
  DownloadLocalization(std::string(engine::SystemLanguageName(language)), true, std::move(callback));
}

void PlayFabContentManager::DownloadAllItemsCustomData(CatalogItems items, std::function<void(CatalogItems)> callback) {
  // Shared by the answer handlers of one batch and released with the last of them. The items live
  // here rather than in the caller, which has long returned when the answers arrive.
  struct Pending {
    CatalogItems items;
    std::size_t outstanding = 0;
    std::function<void(CatalogItems)> callback;
  };
  auto pending = std::make_shared<Pending>();
  pending->items = std::move(items);
  // The full count is set before the first request starts, so an early answer cannot bring it to
  // zero while others have yet to be sent.
  pending->outstanding = pending->items.size();
  pending->callback = std::move(callback);
  if (pending->outstanding == 0) {
    // Nothing to wait for; the load must not stop here.
    if (pending->callback) {
      engine::SafeInvoke("DownloadAllItemsCustomData callback", pending->callback, std::move(pending->items));
    }
    return;
  }
  // An item whose id is refused as a file name is not skipped: its empty address still goes
  // through the download, because the count below expects one answer per item.
  for (std::size_t index = 0; index < pending->items.size(); ++index) {
    const std::string url = CatalogCustomDataUrl(pending->items[index].ItemId);
    // The handler keeps the item's index, not a reference. The list is neither resized nor
    // reordered while downloads are pending, so the index names the same item whatever order the
    // answers come in.
    DownloadDataByUrl(url, [pending, index, url](const HttpResponse& response) {
      if (response.IsSuccess()) {
        pending->items[index].CustomData = response.text;
      } else {
        engine::Debug::LogError("Custom data of item " + pending->items[index].ItemId + " could not be loaded from " +
                                url + ": " + FailureText(response) + "; the catalog's own custom data are kept");
      }
      // The decrement stands first in the condition so that it happens for failures and for an
      // empty callback too. With three items, one of them failing, the count goes 3, 2, 1, 0 and
      // the third answer delivers the list. Moving the items out is fine here because no handler
      // is left to touch them. There is no lock, since the callbacks share the main thread.
      if (--pending->outstanding == 0 && pending->callback) {
        engine::SafeInvoke("DownloadAllItemsCustomData callback", pending->callback, std::move(pending->items));
      }
    });
  }
}

std::vector<std::string> PlayFabContentManager::GetURLsForLevels() {
  std::vector<std::string> urls;
  const auto application = ContainerManager::Find<Application::ApplicationManager>();
  // Both checks return the still empty list. Given to DownloadAllLevels, that list completes at
  // once and sets an empty set of levels, so a caller who wants to keep the present levels must
  // test for it.
  CHECK_OR_RETURN_MSG(application != nullptr, urls, "GetURLsForLevels: no ApplicationManager is registered");
  const auto& settings = application->GetDownloadLevelsSettings();
  CHECK_OR_RETURN_MSG(settings, urls, "GetURLsForLevels: the level download settings have not arrived");
  for (int index = 0; index < settings->LevelsAmount; ++index) {
    // The pattern is a plain prefix with no placeholder, and numbering starts at 0. With
    // LevelsAmount 3 the names end in 0.json, 1.json and 2.json; an amount of zero or less gives
    // no addresses.
    urls.push_back(settings->LevelUrlPattern + std::to_string(index) + ".json");
  }
  return urls;
}

void PlayFabContentManager::DownloadAllLevels(const std::vector<std::string>& urls, std::function<void()> callback) {
  auto downloads = std::make_shared<LevelDownloads>();
  // The slots are created up front so that each answer can write to its own index and no handler
  // makes the vector grow.
  downloads->texts.resize(urls.size());
  downloads->outstanding = urls.size();
  downloads->callback = std::move(callback);
  // With no addresses there is no answer to trigger the finish, so it is done here; otherwise the
  // callback would never run and a waiting load would hang.
  if (urls.empty()) {
    FinishLevels(*downloads);
    return;
  }
  for (std::size_t index = 0; index < urls.size(); ++index) {
    const std::string url = urls[index];
    DownloadDataByUrl(url, [downloads, index, url](const HttpResponse& response) {
      if (response.IsSuccess()) {
        downloads->texts[index] = response.text;
      } else {
        engine::Debug::LogError("Level file could not be loaded from " + url + ": " + FailureText(response));
      }
      // Counted after success and failure alike. Leaving out the failed ones would keep the count
      // above zero, and the levels that did arrive would never be handed over.
      if (--downloads->outstanding == 0) {
        FinishLevels(*downloads);
      }
    });
  }
}

void PlayFabContentManager::GetTitleDataKeys(const std::vector<std::string>& keys,
                                             std::function<void(const std::map<std::string, std::string>&)> callback,
                                             ErrorCallback onError) {
  // Without a client there is nothing to send, so the caller is answered at once, before this
  // method returns. Code that calls it must be ready for onError to run that early.
  if (!PlayFabApi::HasClient()) {
    CustomPlayFabLogger::LogError("Couldn't get title data: no backend client");
    if (onError) {
      engine::SafeInvoke("GetTitleData error", onError,
                         platform::playfab::PlayFabError::Make(platform::playfab::PlayFabErrorCode::ConnectionError,
                                                               "No backend client"));
    }
    return;
  }
  platform::playfab::GetTitleDataRequest request;
  request.Keys = keys;
  // The callbacks are copied into the handlers, not moved, because the replay function below needs
  // them again.
  auto handle = PlayFabApi::Client()->GetTitleData(
      request,
      [callback](const platform::playfab::GetTitleDataResult& result) {
        if (callback) {
          engine::SafeInvoke("GetTitleData callback", callback, result.Data);
        }
      },
      [onError](const platform::playfab::PlayFabError& error) {
        LogTitleDataError(error);
        if (onError) {
          engine::SafeInvoke("GetTitleData error", onError, error);
        }
      });
  // The replay function repeats the whole method with the same keys and callbacks, so a replayed
  // request checks for the client again and registers itself anew. The callbacks may therefore run
  // much later than the first call, and what they capture has to live that long.
  PlayFabCallManager::Call(handle, [keys, callback, onError] { GetTitleDataKeys(keys, callback, onError); });
}

void PlayFabContentManager::GetProgressiveRewardTable(
    std::function<void(std::optional<std::vector<DailyRewardData>>)> callback, ErrorCallback onError) {
  // A missing or unreadable table reaches the callback as nullopt and does not call onError,
  // unlike in the Refresh methods; onError is kept for a failed request. The same holds for the
  // other methods that pass straight to GetContent.
  GetContent<std::vector<DailyRewardData>>(PROGRESSIVE_REWARD_TABLE, std::move(callback), std::move(onError));
}

void PlayFabContentManager::RefreshMultiplayerSettings(std::function<void()> callback, ErrorCallback onError) {
  RefreshText(
      MULTIPLAYER_SETTINGS,
      [](const std::string& text) {
        // The receivers are fetched when the answer arrives, since the log-in state may have
        // changed after the request. With none present the text is logged and not stored, yet the
        // caller's callback still runs as after a success.
        if (ILogInReceivers* receivers = LogInToPlayFabState::CurrentReceivers()) {
          receivers->MultiplayerSettings(text);
        } else {
          engine::Debug::LogWarning("MultiplayerSettings (no receiver): " + text);
        }
      },
      std::move(callback), std::move(onError));
}

void PlayFabContentManager::RefreshChapters(std::function<void()> callback, ErrorCallback onError) {
  // The chapters are replaced as one object, and only after the whole record was read, so a broken
  // answer leaves the present chapters alone.
  Refresh<ChaptersObject>(
      CHAPTERS, [](ChaptersObject chapters) { LevelsDatabase::SetChapters(std::move(chapters)); }, std::move(callback),
      std::move(onError));
}

void PlayFabContentManager::RefreshQuests(std::function<void()> callback, ErrorCallback onError) {
  // The list is read as plain values and then turned into shared pointers, the form in which
  // QuestsDatabase takes it.
  Refresh<std::vector<QuestModel>>(
      QUESTS, [](std::vector<QuestModel> quests) { QuestsDatabase::SetQuests(Shared(std::move(quests))); },
      std::move(callback), std::move(onError));
}

void PlayFabContentManager::RefreshHPSettings(std::function<void()> callback, ErrorCallback onError) {
  RefreshText(
      HP_SETTINGS,
      [](const std::string& text) {
        // Without a registered manager the text is dropped silently and the callback still runs,
        // so the callback alone does not prove that the settings were stored. The two refreshes
        // below behave the same way.
        if (auto manager = ContainerManager::Find<Application::ApplicationManager>()) {
          manager->SetHPSettings(text);
        }
      },
      std::move(callback), std::move(onError));
}

void PlayFabContentManager::RefreshLocalNotificationSettings(std::function<void()> callback, ErrorCallback onError) {
  RefreshText(
      LOCAL_NOTIFICATION_SETTINGS,
      [](const std::string& text) {
        if (auto manager = ContainerManager::Find<Application::ApplicationManager>()) {
          manager->SetLocalNotificationSettings(text);
        }
      },
      std::move(callback), std::move(onError));
}

void PlayFabContentManager::RefreshCurrencyRechargeRates(std::function<void()> callback, ErrorCallback onError) {
  Refresh<std::vector<CurrencyRechargeRate>>(
      CURRENCY_RECHARGE_RATES,
      [](std::vector<CurrencyRechargeRate> rates) {
        if (auto manager = ContainerManager::Find<Application::ApplicationManager>()) {
          // The whole list is wrapped in one pointer to const, unlike the quests with a pointer
          // per record. Holders share a single list they cannot change, and a refresh hands over a
          // new list instead of editing the old one.
          manager->SetCurrencyRechargeRate(std::make_shared<const std::vector<CurrencyRechargeRate>>(std::move(rates)));
        }
      },
      std::move(callback), std::move(onError));
}

void PlayFabContentManager::DownloadAllTutorialLevels(std::function<void()> callback, ErrorCallback onError) {
  Refresh<std::vector<TutorialGameLevel>>(
      TUTORIAL_LEVELS,
      [](std::vector<TutorialGameLevel> levels) {
        TutorialLevelsDatabase::SetTutorialLevels(Shared(std::move(levels)));
      },
      std::move(callback), std::move(onError));
}

void PlayFabContentManager::GetAdditionalLevelRewards(std::function<void(std::optional<LevelProgress>)> callback,
                                                      ErrorCallback onError) {
  GetContent<LevelProgress>(ADDITIONAL_LEVEL_REWARDS, std::move(callback), std::move(onError));
}

void PlayFabContentManager::GetCharacterLevelingDataSettings(
    std::function<void(std::optional<PersonnelLevelingSettings>)> callback, ErrorCallback onError) {
  // Characters and personnel are read into the same type from different keys, so a change to
  // PersonnelLevelingSettings affects how both records are parsed.
  GetContent<PersonnelLevelingSettings>(CHARACTER_CONSTANTS, std::move(callback), std::move(onError));
}

void PlayFabContentManager::GetPersonnelLevelingDataSettings(
    std::function<void(std::optional<PersonnelLevelingSettings>)> callback, ErrorCallback onError) {
  GetContent<PersonnelLevelingSettings>(PERSONNEL_CONSTANTS, std::move(callback), std::move(onError));
}

void PlayFabContentManager::GetLevelingData(
    std::function<void(std::vector<LevelingUpData>, std::vector<BaseLevelingUpData>)> callback, ErrorCallback onError) {
  // Both tables are asked for together so that the callback gets them from one answer, never one
  // without the other.
  GetTitleDataKeys(
      {PLAYER_EXPERIENCE_LEVELS, CHARACTER_ABILITY_TABLE},
      [callback, onError](const std::map<std::string, std::string>& data) {
        const auto players = data.find(PLAYER_EXPERIENCE_LEVELS);
        const auto abilities = data.find(CHARACTER_ABILITY_TABLE);
        std::string problem;
        std::vector<LevelingUpData> playerLevels;
        std::vector<BaseLevelingUpData> abilityLevels;
        if (players == data.end() || abilities == data.end()) {
          // Names one key even when both are missing; the player table is tested first and wins.
          problem = "Key " + std::string(players == data.end() ? PLAYER_EXPERIENCE_LEVELS : CHARACTER_ABILITY_TABLE) +
                    " is not present in the data dictionary!";
        } else {
          try {
            // Both tables are read into locals before anything is delivered. If the second one
            // throws, the first is discarded with it and the caller gets onError instead of half
            // the data.
            playerLevels = JsonSerializer::Deserialize<std::vector<LevelingUpData>>(players->second);
            abilityLevels = JsonSerializer::Deserialize<std::vector<BaseLevelingUpData>>(abilities->second);
          } catch (const JsonException& error) {
            problem = std::string("Leveling tables could not be read: ") + error.what();
          }
        }
        if (!problem.empty()) {
          ReportUnusable("GetLevelingData error", problem, onError);
          return;
        }
        if (callback) {
          engine::SafeInvoke("GetLevelingData callback", callback, std::move(playerLevels), std::move(abilityLevels));
        }
      },
      onError);
}

} // namespace Marivel
