/*
 * Carries the player's state between the local PlayerAccount and the backend. Refreshes send a
 * request, parse the answer and put it into the account, then run the caller's callback; saves
 * turn the account or the quests into key and text pairs and write them through UpdateUserData.
 * Requests sent through TrackedSend bring a closure that repeats the call. The account is looked
 * up when an answer arrives, not when the request starts, so an answer without an account is
 * dropped. Tutorials must be loaded before they can be saved, which one shared flag enforces.
 */
#include "backend/user/PlayFabUserManager.h"

#include "engine/core/Check.h"
#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/friends/FriendsListLoader.h"
#include "backend/requests/CustomPlayFabLogger.h"
#include "backend/user/TrackedSend.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "engine/platform/SystemInfo.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/serialization/JsonExtensions.h"
#include "foundation/serialization/JsonSerializer.h"
#include "platform/playfab/client/PlayFabTime.h"
#include "progression/account/PlayerAccount.h"
#include "progression/quests/QuestsManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Marivel {
namespace {

using Common::Container::ContainerManager;
using Common::Serialization::JsonException;
using Common::Serialization::JsonExtensions;
using Common::Serialization::JsonFormat;
using Common::Serialization::JsonSerializer;
namespace pf = platform::playfab;

// Holds the one flag that ties RefreshTutorialsData to SaveTutorialsData. As a function-local
// static it is built on first use, so the reset below and the methods reach it whatever the order
// of static initialisation.
bool& TutorialsLoadedFlag() {
  static bool loaded = false;
  return loaded;
}

// The constant exists only to make the registration run during static initialisation. Without the
// reset the flag would stay true after the statics are cleared, and tutorials could be saved
// before they were loaded again.
const bool registered = engine::StaticResets::Register("PlayFabUserManager", [] { TutorialsLoadedFlag() = false; });

// Accepts an empty callback, so the methods below can pass on an optional one without a check of
// their own.
void Run(const PlayFabUserManager::Done& callback) {
  if (callback) {
    engine::SafeInvoke("PlayFabUserManager callback", callback);
  }
}

// Reports a problem found on this side, for which the backend sent no error: one is built from the
// text, logged even when nobody listens, and then given to the handler in the same form as a
// backend failure.
void Fail(const PlayFabUserManager::Failure& onFailure, const std::string& what) {
  const auto error = UnreadableAnswer(what);
  CustomPlayFabLogger::LogError(PlayFabUserManager::FAILED_TO_RECEIVE, error);
  if (onFailure) {
    engine::SafeInvoke("PlayFabUserManager failure", onFailure, error);
  }
}

// "L" and "E" are decimal integers; anything else cannot be read.
int ParseInteger(const PlayFabUserManager::UserData& data, const std::string& key, int fallback) {
  const auto found = data.find(key);
  // A key that was never written is not an error: a new player without "L" gets the caller's
  // fallback, level 1, and without "E" experience 0.
  if (found == data.end()) {
    return fallback;
  }
  const std::string& text = found->second.Value;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so success alone is not enough: "12a"
  // yields 12 with end at the "a" and is refused here. "-5" passes, while "+5", an empty text and
  // a number too large for int throw.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
    throw JsonException("The value of " + key + " is no integer: " + text);
  }
  return value;
}

// Both fields may be empty: without keys the request is not narrowed to certain entries, and
// without an id it is about the local player.
pf::GetUserDataRequest UserDataRequest(std::vector<std::string> keys, std::string playFabId) {
  pf::GetUserDataRequest request;
  request.Keys = std::move(keys);
  request.PlayFabId = std::move(playFabId);
  return request;
}

// Reads user-data keys of the local player and applies them; the replay runs the same refresh.
void RefreshUserKeys(std::vector<std::string> keys, std::function<void(const PlayFabUserManager::UserData&)> apply,
                     PlayFabUserManager::Done callback, PlayFabUserManager::Failure onFailure,
                     std::function<void()> replay) {
  TrackedSend<pf::GetUserDataRequest, pf::GetUserDataResult>(
      &pf::IPlayFabClient::GetUserData, UserDataRequest(std::move(keys), {}),
      [apply, callback](const pf::GetUserDataResult& result) {
        // The data is applied before the callback runs, so the callback already sees the new
        // state. An early return inside apply ends only apply; the callback still runs.
        apply(result.Data);
        Run(callback);
      },
      std::move(onFailure), std::move(replay), PlayFabUserManager::FAILED_TO_RECEIVE);
}

void WriteKeys(std::map<std::string, std::string> data, PlayFabUserManager::Done callback,
               PlayFabUserManager::Failure onFailure) {
  // UpdateUserData registers the replay, so this wrapper needs none. The replay sends the texts
  // built now, not the account's state at the time of the replay.
  PlayFabUserManager::UpdateUserData(
      std::move(data),
      [callback] {
        engine::Debug::Log("User data received");
        Run(callback);
      },
      std::move(onFailure));
}

// For the operations that cannot claim success without an account: the failure is reported here,
// so a caller that gets null only has to return and must not call onFailure again.
std::shared_ptr<PlayerAccount> RequireAccount(const PlayFabUserManager::Failure& onFailure) {
  auto account = PlayFabUserManager::Account();
  if (account == nullptr) {
    Fail(onFailure, "No local account");
  }
  return account;
}

} // namespace

// Answers null both when no ApplicationManager is registered and when its account is of another
// type, and logs the latter as an error, so callers must check the result. The shared pointer
// keeps the account alive while a handler works on it.
std::shared_ptr<PlayerAccount> PlayFabUserManager::Account() {
  const auto applicationFound = ContainerManager::Find<Application::ApplicationManager>();
  CHECK_OR_RETURN_MSG(applicationFound != nullptr, nullptr, "PlayFabUserManager: no ApplicationManager is registered");
  auto account = applicationFound->PlayerAccountAs<PlayerAccount>();
  if (account == nullptr) {
    engine::Debug::LogError("PlayFabUserManager: the application's account is not a PlayerAccount");
  }
  return account;
}

bool PlayFabUserManager::IsClientLoggedIn() {
  // HasClient is asked first, so that Client() is used only once there is one.
  return PlayFabApi::HasClient() && PlayFabApi::Client()->IsClientLoggedIn();
}

std::string PlayFabUserManager::LanguageToJson(engine::SystemLanguage language) {
  // The quotes are added by hand, without escaping, which holds as long as language names contain
  // no quotes or backslashes. The result is the string form that LanguageFromJson reads.
  return "\"" + std::string(engine::SystemLanguageName(language)) + "\"";
}

engine::SystemLanguage PlayFabUserManager::LanguageFromJson(const std::string& json) {
  const auto tree = JsonSerializer::Parse(json);
  // One past Korean, so the values 0 up to Korean are accepted in both forms below. An enumerator
  // placed after Korean would be refused until this bound moves.
  constexpr int count = static_cast<int>(engine::SystemLanguage::Korean) + 1;
  // The enumerator's number is read as well as its name, though LanguageToJson writes only the
  // name.
  if (tree.is_number_integer()) {
    const int number = tree.get<int>();
    if (number >= 0 && number < count) {
      return static_cast<engine::SystemLanguage>(number);
    }
  } else if (tree.is_string()) {
    const std::string name = tree.get<std::string>();
    for (int number = 0; number < count; ++number) {
      const auto language = static_cast<engine::SystemLanguage>(number);
      // The name must match exactly, including its letter case.
      if (engine::SystemLanguageName(language) == name) {
        return language;
      }
    }
  }
  // Reached by a number out of range, an unknown name and any other kind of JSON value, so a
  // caller never gets a made-up language.
  throw JsonException("Not a language: " + json);
}

pf::RequestHandle<pf::GetUserDataRequest>
PlayFabUserManager::GetUserData(std::function<void(const UserData&)> resultCallback, std::string playFabId,
                                Failure errorCallback) {
  // No keys are named, so the callback gets the player's data unfiltered. It is called directly,
  // unlike the ones that go through Run.
  return TrackedSend<pf::GetUserDataRequest, pf::GetUserDataResult>(
      &pf::IPlayFabClient::GetUserData, UserDataRequest({}, playFabId),
      [resultCallback](const pf::GetUserDataResult& result) {
        if (resultCallback) {
          resultCallback(result.Data);
        }
      },
      errorCallback,
      [resultCallback, playFabId, errorCallback] { GetUserData(resultCallback, playFabId, errorCallback); },
      FAILED_TO_RECEIVE);
}

pf::RequestHandle<pf::UpdateUserDataRequest> PlayFabUserManager::UpdateUserData(std::map<std::string, std::string> data,
                                                                                Done resultCallback,
                                                                                Failure errorCallback) {
  pf::UpdateUserDataRequest request;
  // A copy, because the request is moved into the send while the replay closure needs the same
  // data again.
  request.Data = data;
  // Public lets other players read these entries, which GetUserData needs when it is called with
  // another player's id.
  request.Permission = pf::UserDataPermission::Public;
  return TrackedSend<pf::UpdateUserDataRequest, pf::UpdateUserDataResult>(
      &pf::IPlayFabClient::UpdateUserData, std::move(request),
      [resultCallback](const pf::UpdateUserDataResult&) { Run(resultCallback); }, errorCallback,
      [data, resultCallback, errorCallback] { UpdateUserData(data, resultCallback, errorCallback); },
      FAILED_TO_RECEIVE);
}

void PlayFabUserManager::GetReadOnlyData(const std::string& dataKey, std::function<void(const UserData&)> callback,
                                         std::string playFabId, Failure onFailure) {
  // The vector type is spelled out on purpose: a bare braced key could select this same overload
  // again and recurse without end.
  GetReadOnlyData(std::vector<std::string>{dataKey}, std::move(callback), std::move(playFabId), std::move(onFailure));
}

void PlayFabUserManager::GetReadOnlyData(std::vector<std::string> dataKeys,
                                         std::function<void(const UserData&)> callback, std::string playFabId,
                                         Failure onFailure) {
  // Read-only data can be changed by the server but not by the client, so what arrives here cannot
  // be written back with UpdateUserData. The keys, the id and both handlers are copied into the
  // replay, which therefore asks for exactly the same entries.
  TrackedSend<pf::GetUserDataRequest, pf::GetUserDataResult>(
      &pf::IPlayFabClient::GetUserReadOnlyData, UserDataRequest(dataKeys, playFabId),
      [callback](const pf::GetUserDataResult& result) {
        engine::Debug::Log("User read only data received");
        if (callback) {
          callback(result.Data);
        }
      },
      onFailure,
      [dataKeys, callback, playFabId, onFailure] { GetReadOnlyData(dataKeys, callback, playFabId, onFailure); },
      FAILED_TO_RECEIVE);
}

void PlayFabUserManager::RefreshQuestsProgressData(Done callback, Failure onFailure) {
  RefreshUserKeys(
      {QUESTS_PROGRESS_DATA},
      [](const UserData& data) {
        // An empty record is the fallback, so the quests manager gets a usable object even when
        // the player has no saved progress.
        auto record = std::make_shared<QuestsProgressData>(JsonExtensions::TryDeserialize<QuestsProgressData>(
            data, QUESTS_PROGRESS_DATA, QuestsProgressData{}, nullptr));
        const auto quests = ContainerManager::Find<QuestsManager>();
        // Leaves only this lambda: the progress is dropped, but RefreshUserKeys still runs the
        // callback.
        CHECK_OR_RETURN_MSG(quests != nullptr, void(), "RefreshQuestsProgressData: no QuestsManager is registered");
        quests->SetQuestsProgressData(std::move(record));
      },
      callback, onFailure, [callback, onFailure] { RefreshQuestsProgressData(callback, onFailure); });
}

void PlayFabUserManager::RefreshTutorialsData(Done callback, Failure onFailure) {
  // Both keys are asked for in one request, so the ids and the mode flags come from the same
  // answer.
  RefreshUserKeys(
      {COMPLETED_TUTORIALS_IDS, TUTORIAL_MODE_FINISHED},
      [](const UserData& data) {
        auto ids = JsonExtensions::TryDeserialize<std::vector<int>>(data, COMPLETED_TUTORIALS_IDS, {}, nullptr);
        auto flags = JsonExtensions::TryDeserialize<std::vector<bool>>(data, TUTORIAL_MODE_FINISHED, {}, nullptr);
        if (auto account = Account()) {
          account->SetCompletedTutorialsIds(std::move(ids));
          account->SetTutorialModeFinished(flags);
          // Set only after the account has taken both values. Setting it without an account would
          // let a later save write lists that were never loaded.
          MarkTutorialsLoaded();
        }
      },
      callback, onFailure, [callback, onFailure] { RefreshTutorialsData(callback, onFailure); });
}

void PlayFabUserManager::RefreshMultiplayerStats(Done callback, Failure onFailure) {
  // The replay is registered by GetReadOnlyData and holds the lambda below, so a replayed call
  // still fills the account and runs the callback.
  GetReadOnlyData(
      MULTIPLAYER_STATS,
      [callback](const UserData& data) {
        auto stats =
            JsonExtensions::TryDeserialize<MultiplayerStats>(data, MULTIPLAYER_STATS, MultiplayerStats{}, nullptr);
        // Without an account the stats are dropped, yet the callback runs, so a caller waiting for
        // the refresh is not left hanging.
        if (auto account = Account()) {
          account->SetMultiplayerStats(stats);
        }
        Run(callback);
      },
      {}, onFailure);
}

void PlayFabUserManager::RefreshCompletedLevelsAndChapters(Done callback, Failure onFailure) {
  // One request for both keys keeps levels and chapters consistent with each other, as two
  // requests could straddle a change on the server.
  GetReadOnlyData(
      std::vector<std::string>{COMPLETED_LEVELS, COMPLETED_CHAPTERS},
      [callback](const UserData& data) {
        auto levels =
            JsonExtensions::TryDeserialize<std::vector<GameLevelSaveData>>(data, COMPLETED_LEVELS, {}, nullptr);
        auto chapters = JsonExtensions::TryDeserialize<std::vector<int>>(data, COMPLETED_CHAPTERS, {}, nullptr);
        if (auto account = Account()) {
          account->SetCompletedChapters(std::move(chapters));
          account->SetCompletedLevels(std::move(levels));
        }
        Run(callback);
      },
      {}, onFailure);
}

void PlayFabUserManager::RefreshUnlockedDanceValleyChapters(Done callback, Failure onFailure) {
  GetReadOnlyData(
      UNLOCKED_DV_CHAPTERS,
      [callback](const UserData& data) {
        auto ids = JsonExtensions::TryDeserialize<std::vector<int>>(data, UNLOCKED_DV_CHAPTERS, {}, nullptr);
        // The callback does not show whether the chapters were applied: it runs with or without an
        // account.
        if (auto account = Account()) {
          account->SetUnlockedDanceValleyChapters(std::move(ids));
        }
        Run(callback);
      },
      {}, onFailure);
}

void PlayFabUserManager::RefreshUserExperienceAndLevel(Done callback, std::string playFabId, Failure onFailure) {
  TrackedSend<pf::GetUserDataRequest, pf::GetUserDataResult>(
      &pf::IPlayFabClient::GetUserData, UserDataRequest({LEVEL, EXPERIENCE}, playFabId),
      [callback](const pf::GetUserDataResult& result) {
        // Both numbers are parsed before the account is touched. If either is unreadable,
        // ParseInteger throws, the account keeps its old level and experience, and the callback
        // below is not reached.
        const int level = ParseInteger(result.Data, LEVEL, 1);
        const int experience = ParseInteger(result.Data, EXPERIENCE, 0);
        if (auto account = Account()) {
          account->InitializeExperienceModel(level, experience);
        }
        Run(callback);
      },
      onFailure, [callback, playFabId, onFailure] { RefreshUserExperienceAndLevel(callback, playFabId, onFailure); },
      FAILED_TO_RECEIVE);
}

pf::RequestHandle<pf::GetUserDataRequest> PlayFabUserManager::RefreshUserCurrentCharacters(Done callback,
                                                                                           Failure onFailure) {
  // The request names no key, because the entry is looked up in the answer without regard to
  // letter case.
  return TrackedSend<pf::GetUserDataRequest, pf::GetUserDataResult>(
      &pf::IPlayFabClient::GetUserData, UserDataRequest({}, {}),
      [callback](const pf::GetUserDataResult& result) {
        const auto found = std::find_if(result.Data.begin(), result.Data.end(), [](const auto& entry) {
          return StringExtensions::EqualsIgnoreCase(entry.first, PLAYER_CURRENT_CHARACTERS);
        });
        // A missing entry leaves the account's current characters alone, whereas an entry with an
        // empty text sets an empty list.
        if (found != result.Data.end()) {
          std::vector<std::string> ids;
          const std::string& text = found->second.Value;
          std::size_t start = 0;
          // Splits the text at blanks and skips empty pieces. For "a1  b2" with two blanks: start
          // 0 finds the blank at 2 and adds "a1"; start 3 finds one at 3, so nothing is added;
          // start 4 finds none, so end is 6, "b2" is added and the loop breaks. The condition
          // allows start to equal the size, which happens after a trailing blank and adds nothing.
          while (start <= text.size()) {
            const std::size_t blank = text.find(' ', start);
            const std::size_t end = blank == std::string::npos ? text.size() : blank;
            if (end > start) {
              ids.push_back(text.substr(start, end - start));
            }
            if (blank == std::string::npos) {
              break;
            }
            start = blank + 1;
          }
          if (auto account = Account()) {
            account->SetCurrentCharacters(ids);
          }
        }
        Run(callback);
      },
      onFailure, [callback, onFailure] { RefreshUserCurrentCharacters(callback, onFailure); }, FAILED_TO_RECEIVE);
}

void PlayFabUserManager::RefreshPlayerCharacters(bool setExperience, bool setAbility, bool setPersonnel, Done callback,
                                                 Failure onFailure) {
  PlayFabCloudScriptManager::GetPlayerDataFromFireBase(
      [setExperience, setAbility, setPersonnel, callback](const FireBasePlayerData& document) {
        std::vector<Social::SaveData::CharacterSaveData> saved = document.PlayerCharacters;
        // A record with neither an instance id nor an id names no dancer; one of the two is enough
        // to stay. Filtering comes before the empty check below, so a document with nothing but
        // such records counts as holding no dancers.
        std::erase_if(saved, [](const auto& record) { return record.InstanceId.empty() && record.Id.empty(); });
        if (auto account = Account()) {
          if (saved.empty()) {
            // Nothing saved (or no document): applying an empty list would drop every owned
            // dancer, so the account keeps what it has.
            engine::Debug::LogWarning(
                "RefreshPlayerCharacters: the player document holds no dancers; the owned dancers stay");
          } else {
            account->SetCharactersFromSave(saved, setExperience, setAbility, setPersonnel);
          }
        }
        Run(callback);
      },
      onFailure);
}

void PlayFabUserManager::RefreshPersonnel(Done callback, Failure onFailure) {
  PlayFabCloudScriptManager::GetPlayerDataFromFireBase(
      [callback](const FireBasePlayerData& document) {
        std::vector<BasePlayer::PersonnelPtr> saved;
        for (const auto& record : document.Personnel) {
          // Each record is copied, so the account's entries do not depend on the document, which
          // is only lent to this handler.
          saved.push_back(std::make_shared<PersonnelSaveData>(record));
        }
        if (auto account = Account()) {
          // An empty list is passed on as well, unlike the dancers' list in
          // RefreshPlayerCharacters.
          account->SetPersonnelFromSave(saved);
        }
        Run(callback);
      },
      onFailure);
}

pf::RequestHandle<pf::GetUserInventoryRequest> PlayFabUserManager::RefreshInventoryAndCurrencies(Done callback,
                                                                                                 Failure onFailure) {
  return TrackedSend<pf::GetUserInventoryRequest, pf::GetUserInventoryResult>(
      &pf::IPlayFabClient::GetUserInventory, pf::GetUserInventoryRequest{},
      [callback](const pf::GetUserInventoryResult& result) {
        auto account = Account();
        // There is nothing to fill, but the callback must still run, since SetInventory, which
        // otherwise receives it, is not reached.
        if (account == nullptr) {
          Run(callback);
          return;
        }
        std::map<std::string, VirtualCurrencyRecharge> recharges;
        for (const auto& [code, recharge] : result.VirtualCurrencyRechargeTimes) {
          VirtualCurrencyRecharge value;
          value.RechargeMax = recharge.RechargeMax;
          // A time that cannot be parsed leaves RechargeTime at its default, while the maximum is
          // still taken over. A parsed one counts milliseconds since the Unix epoch.
          if (const auto ms = pf::ParseUtc(recharge.RechargeTime)) {
            value.RechargeTime = std::chrono::system_clock::time_point(std::chrono::milliseconds(*ms));
          }
          recharges.emplace(code, value);
        }
        // Currencies go in before the inventory, because the callback travels with SetInventory
        // and should find the new balances.
        account->SetCurrencies(result.VirtualCurrency, recharges);
        std::vector<InventoryItemInstance> items;
        for (const auto& instance : result.Inventory) {
          items.push_back(InventoryItemInstance{instance.ItemId, instance.ItemInstanceId, instance.RemainingUses});
        }
        // The account is given the callback instead of Run being called here, so completion is in
        // its hands; a Run after this line could answer the caller twice.
        account->SetInventory(items, callback);
      },
      onFailure, [callback, onFailure] { RefreshInventoryAndCurrencies(callback, onFailure); }, FAILED_TO_RECEIVE);
}

void PlayFabUserManager::SaveCurrentCharacters(Done callback, Failure onFailure) {
  auto account = RequireAccount(onFailure);
  // RequireAccount has already reported the failure, so the callback stays silent.
  if (account == nullptr) {
    return;
  }
  WriteKeys(account->GetCurrentCharactersForPlayFab(), std::move(callback), std::move(onFailure));
}

void PlayFabUserManager::SaveQuestsProgressData(Done callback, Failure onFailure) {
  const auto quests = ContainerManager::Find<QuestsManager>();
  // Without a quests manager there is nothing to save, and the caller is answered as after a
  // successful save.
  if (quests == nullptr) {
    Run(callback);
    return;
  }
  const auto& progress = quests->GetQuestsProgressData();
  // With no progress yet a default record is written, so the key holds text that
  // RefreshQuestsProgressData can read.
  const std::string text = progress != nullptr
                               ? JsonSerializer::Serialize(*progress, JsonFormat::Compressed)
                               : JsonSerializer::Serialize(QuestsProgressData{}, JsonFormat::Compressed);
  WriteKeys({{QUESTS_PROGRESS_DATA, text}}, std::move(callback), std::move(onFailure));
}

// The flag only ever goes up here; the statics' reset is what takes it down again.
void PlayFabUserManager::MarkTutorialsLoaded() { TutorialsLoadedFlag() = true; }
bool PlayFabUserManager::TutorialsLoaded() { return TutorialsLoadedFlag(); }

void PlayFabUserManager::SaveTutorialsData(Done callback, Failure onFailure) {
  auto account = Account();
  // Before the first load the account's lists do not reflect the server, and writing them would
  // replace the player's real progress. The save is skipped and the callback runs as if it had
  // succeeded, so callers cannot take it as proof of a write.
  if (account == nullptr || !TutorialsLoaded()) {
    Run(callback);
    return;
  }
  // Copied into a vector of bool, the type RefreshTutorialsData reads back, so both directions
  // share one JSON form.
  std::vector<bool> flags(account->TutorialModeFinished.begin(), account->TutorialModeFinished.end());
  WriteKeys(
      {{COMPLETED_TUTORIALS_IDS, JsonSerializer::Serialize(account->CompletedTutorialsIds(), JsonFormat::Compressed)},
       {TUTORIAL_MODE_FINISHED, JsonSerializer::Serialize(flags, JsonFormat::Compressed)}},
      std::move(callback), std::move(onFailure));
}

void PlayFabUserManager::SaveLanguage(Done callback, Failure onFailure) {
  auto account = Account();
  // An Unknown language is not written, which leaves the stored one in place; the callback runs
  // all the same.
  if (account == nullptr || account->Language() == engine::SystemLanguage::Unknown) {
    Run(callback);
    return;
  }
  WriteKeys({{LANGUAGE, LanguageToJson(account->Language())}}, std::move(callback), std::move(onFailure));
}

void PlayFabUserManager::SaveAllUserData(Done callback, Failure onFailure) {
  auto account = RequireAccount(onFailure);
  if (account == nullptr) {
    return;
  }
  std::map<std::string, std::string> data;
  for (auto& [key, value] : account->GetSaveDataForPlayFab()) {
    // Should a key come up twice, the later value wins.
    data[key] = value;
  }
  WriteKeys(std::move(data), std::move(callback), std::move(onFailure));
}

void PlayFabUserManager::UpdateDisplayName(Done callback, Failure errorCallback) {
  auto account = RequireAccount(errorCallback);
  if (account == nullptr) {
    return;
  }
  pf::UpdateUserTitleDisplayNameRequest request;
  // The name is read from the account on every call. A replay runs the whole method again and so
  // sends the name as it is then, unlike the saves through WriteKeys, which repeat their first
  // texts.
  request.DisplayName = account->PlayerName();
  TrackedSend<pf::UpdateUserTitleDisplayNameRequest, pf::UpdateUserTitleDisplayNameResult>(
      &pf::IPlayFabClient::UpdateUserTitleDisplayName, std::move(request),
      [callback](const pf::UpdateUserTitleDisplayNameResult&) { Run(callback); }, errorCallback,
      [callback, errorCallback] { UpdateDisplayName(callback, errorCallback); }, "Failed to update the display name.");
}

void PlayFabUserManager::SaveNewlyCreatedAccount(Done callback, Done errorCallback) {
  // Two steps in sequence: the user data is written only after the backend has accepted the
  // display name, so a refused name leaves no saved data behind. Failures of either step end in
  // errorCallback, which takes no error, hence the wrapping lambdas.
  UpdateDisplayName(
      [callback, errorCallback] { SaveAllUserData(callback, [errorCallback](const Error&) { Run(errorCallback); }); },
      [errorCallback](const Error& error) {
        std::string message = error.ErrorMessage;
        // Only this copy is put in lower case, for the search below; the popup shows the original
        // text. The unsigned char parameter matters, because tolower is undefined for negative
        // char values such as the bytes of non-ASCII text.
        std::transform(message.begin(), message.end(), message.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const auto dialogs = ContainerManager::Find<DialogManager>();
        // The player sees a popup only when the message mentions a name: "Name not available"
        // becomes "name not available" and matches. Other errors, or a missing dialog manager, go
        // to errorCallback alone.
        if (message.find("name") != std::string::npos && dialogs != nullptr) {
          dialogs->OpenWarningPopupView("Error", error.ErrorMessage, true, true);
        }
        Run(errorCallback);
      });
}

void PlayFabUserManager::UpdateUserAvatar(std::string url, Done callback, Done errorCallback) {
  pf::UpdateAvatarUrlRequest request;
  request.ImageUrl = url;
  TrackedSend<pf::UpdateAvatarUrlRequest, pf::EmptyResult>(
      &pf::IPlayFabClient::UpdateAvatarUrl, std::move(request),
      [url, callback](const pf::EmptyResult&) {
        if (auto account = Account()) {
          // Changed only once the backend has accepted the avatar, so a failed update leaves the
          // account showing the old one.
          account->AvatarAddressable = url;
        }
        Run(callback);
      },
      [errorCallback](const Error&) { Run(errorCallback); },
      [url, callback] { UpdateUserAvatar(url, callback, nullptr); }, "Failed to update the avatar icon.");
}

void PlayFabUserManager::GetAccountInfo(std::function<void(const pf::GetAccountInfoResult&)> callback,
                                        std::string playFabId, Failure onFailure) {
  pf::GetAccountInfoRequest request;
  request.PlayFabId = playFabId;
  // The answer goes to the callback as it is and the local account is not touched, so this also
  // suits looking up another player by id.
  TrackedSend<pf::GetAccountInfoRequest, pf::GetAccountInfoResult>(
      &pf::IPlayFabClient::GetAccountInfo, std::move(request),
      [callback](const pf::GetAccountInfoResult& result) {
        if (callback) {
          callback(result);
        }
      },
      onFailure, [callback, playFabId, onFailure] { GetAccountInfo(callback, playFabId, onFailure); },
      FAILED_TO_RECEIVE);
}

void PlayFabUserManager::LinkAndroidDevice(Done callback, Failure errorCallback) {
  pf::LinkAndroidDeviceIDRequest request;
  request.AndroidDeviceId = engine::SystemInfo::DeviceUniqueIdentifier();
  request.AndroidDevice = engine::SystemInfo::DeviceModel();
  request.OS = engine::SystemInfo::OperatingSystem();
  // Takes the device over even if it is linked to another account; without it such a link would be
  // refused.
  request.ForceLink = true;
  TrackedSend<pf::LinkAndroidDeviceIDRequest, pf::EmptyResult>(
      &pf::IPlayFabClient::LinkAndroidDeviceID, std::move(request),
      [callback](const pf::EmptyResult&) { Run(callback); }, errorCallback,
      [callback, errorCallback] { LinkAndroidDevice(callback, errorCallback); }, "Failed to link the device.");
}

void PlayFabUserManager::LinkGooglePlay(std::string serverAuthCode, Done callback, Failure errorCallback) {
  pf::LinkGoogleAccountRequest request;
  request.ServerAuthCode = serverAuthCode;
  // As with the device, a store account linked elsewhere is moved to this player instead of being
  // refused.
  request.ForceLink = true;
  TrackedSend<pf::LinkGoogleAccountRequest, pf::EmptyResult>(
      &pf::IPlayFabClient::LinkGoogleAccount, std::move(request), [callback](const pf::EmptyResult&) { Run(callback); },
      errorCallback,
      [serverAuthCode, callback, errorCallback] { LinkGooglePlay(serverAuthCode, callback, errorCallback); },
      "Failed to link the store account.");
}

void PlayFabUserManager::UnlinkGooglePlay(Done callback, Failure errorCallback) {
  TrackedSend<pf::UnlinkGoogleAccountRequest, pf::EmptyResult>(
      &pf::IPlayFabClient::UnlinkGoogleAccount, pf::UnlinkGoogleAccountRequest{},
      [callback](const pf::EmptyResult&) { Run(callback); }, errorCallback,
      [callback, errorCallback] { UnlinkGooglePlay(callback, errorCallback); }, "Failed to unlink the store account.");
}

pf::RequestHandle<pf::GetFriendsListRequest> PlayFabUserManager::RefreshFriendsList(Done callback, Failure onFailure) {
  pf::GetFriendsListRequest request;
  request.ProfileConstraints = pf::PlayerProfileViewConstraints{true, true};
  return TrackedSend<pf::GetFriendsListRequest, pf::GetFriendsListResult>(
      &pf::IPlayFabClient::GetFriendsList, std::move(request),
      [callback, onFailure](const pf::GetFriendsListResult& result) {
        // The list is only the first half: the loader receives both handlers and finishes the
        // refresh, so the callback is not run here. A replay of this request starts again from the
        // list.
        FriendsListLoader::Load(result.Friends, callback, onFailure);
      },
      onFailure, [callback, onFailure] { RefreshFriendsList(callback, onFailure); },
      "Failed to receive the friends list.");
}

void PlayFabUserManager::RefreshAskedForHelpFriends(Done callback, Failure onFailure) {
  GetReadOnlyData(
      FRIENDS_ASKED_FOR_HELP,
      [callback](const UserData& data) {
        auto ids = JsonExtensions::TryDeserialize<std::vector<std::string>>(data, FRIENDS_ASKED_FOR_HELP, {}, nullptr);
        // The callback runs even when there is no account to take the ids.
        if (auto account = Account()) {
          account->SetAskedForHelpFriends(std::move(ids));
        }
        Run(callback);
      },
      {}, onFailure);
}

void PlayFabUserManager::GetStatistic(PlayFabLeaderboard leaderboard, std::function<void(int)> callback) {
  // The enumerator's name doubles as the statistic's name on the backend, so renaming an
  // enumerator would make its lookup come back as 0.
  const std::string name(Common::EnumName(leaderboard));
  TrackedSend<pf::GetPlayerStatisticsRequest, pf::GetPlayerStatisticsResult>(
      &pf::IPlayFabClient::GetPlayerStatistics, pf::GetPlayerStatisticsRequest{{name}},
      [name, callback](const pf::GetPlayerStatisticsResult& result) {
        // Stays 0 when the answer holds no such statistic, so a player without an entry and one
        // with a score of 0 look the same to the callback.
        int value = 0;
        for (const auto& statistic : result.Statistics) {
          if (StringExtensions::EqualsIgnoreCase(statistic.StatisticName, name)) {
            value = statistic.Value;
            break;
          }
        }
        // Runs only on success: no failure handler is passed below, so a caller must not depend on
        // this callback to end a wait.
        if (callback) engine::SafeInvoke("GetStatistic callback", callback, value);
      },
      nullptr, [leaderboard, callback] { GetStatistic(leaderboard, callback); }, FAILED_TO_RECEIVE);
}

} // namespace Marivel
