#pragma once

#include "backend/leaderboards/PlayFabLeaderboard.h"
#include "engine/platform/SystemLanguage.h"
#include "platform/playfab/client/IPlayFabClient.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Marivel {

class PlayerAccount;

// The gateway to the per-player records the backend keeps: user data (client-written, public),
// read-only data (written by the cloud scripts), display name and avatar, account links, the
// player document, inventory and currencies, and the friend list. Every request is tracked by
// PlayFabCallManager with a replay of the same operation; the answer is written into the local
// PlayerAccount (or a service) and then the callback runs.
//
// Every operation takes an optional failure callback as its last parameter: a failed request, or
// an answer that cannot be read, is logged ("Failed to receive user data." and the details) and
// answers it, unless the request was queued for a replay after a lost connection, in which case
// the replay answers later. Null callbacks are skipped. An empty player id means the local player.
// Main thread only.
class PlayFabUserManager {
public:
  using Error = platform::playfab::PlayFabError;
  using Failure = std::function<void(const Error&)>;
  using Done = std::function<void()>;
  using UserData = std::map<std::string, platform::playfab::UserDataRecord>;
  template <typename T>
  using Request = platform::playfab::RequestHandle<T>;

  PlayFabUserManager() = delete;

  static constexpr const char* CHECK_IN_TRACKER = "CheckInTracker";
  static constexpr const char* UNLOCKED_DV_CHAPTERS = "UnlockedDVChapters";
  static constexpr const char* COMPLETED_LEVELS = "CompletedLevels";
  static constexpr const char* COMPLETED_CHAPTERS = "CompletedChapters";
  static constexpr const char* MULTIPLAYER_STATS = "MS";
  static constexpr const char* COMPLETED_TUTORIALS_IDS = "CompletedTutorialsIds";
  static constexpr const char* TUTORIAL_MODE_FINISHED = "TutorialModeFinished";
  static constexpr const char* LANGUAGE = "Language";
  static constexpr const char* QUESTS_PROGRESS_DATA = "QuestsProgressData";
  static constexpr const char* FRIENDS_ASKED_FOR_HELP = "FriendsAskedForHelp";
  static constexpr const char* TIMED_REWARDS = "TimedRewards";
  static constexpr const char* PLAYER_ID = "PlayerId";
  static constexpr const char* SEX = "Sex";
  static constexpr const char* PLAYER_CURRENT_CHARACTERS = "PlayerCurrentCharacters";
  static constexpr const char* PLAYER_CHARACTERS = "PlayerCharacters";
  static constexpr const char* LEVEL = "L";
  static constexpr const char* EXPERIENCE = "E";
  static constexpr const char* FAILED_TO_RECEIVE = "Failed to receive user data.";

  // The local account of the application manager; null (logged) when there is none.
  static std::shared_ptr<PlayerAccount> Account();

  static bool IsClientLoggedIn();

  // The "Language" value: the language's name as a JSON text ("\"Russian\""). Reading also
  // takes the enumeration's number; anything else throws JsonException.
  static std::string LanguageToJson(engine::SystemLanguage language);
  static engine::SystemLanguage LanguageFromJson(const std::string& json);

  // Low-level access.
  static Request<platform::playfab::GetUserDataRequest> GetUserData(std::function<void(const UserData&)> resultCallback,
                                                                    std::string playFabId = {},
                                                                    Failure errorCallback = nullptr);
  // Writes the map as user data with public permission.
  static Request<platform::playfab::UpdateUserDataRequest> UpdateUserData(std::map<std::string, std::string> data,
                                                                          Done resultCallback, Failure errorCallback);
  static void GetReadOnlyData(const std::string& dataKey, std::function<void(const UserData&)> callback,
                              std::string playFabId = {}, Failure onFailure = nullptr);
  static void GetReadOnlyData(std::vector<std::string> dataKeys, std::function<void(const UserData&)> callback,
                              std::string playFabId = {}, Failure onFailure = nullptr);

  // Refreshes: read, write into the account (or service), then the callback.
  static void RefreshQuestsProgressData(Done callback, Failure onFailure = nullptr);
  static void RefreshTutorialsData(Done callback, Failure onFailure = nullptr);
  static void RefreshMultiplayerStats(Done callback, Failure onFailure = nullptr);
  static void RefreshCompletedLevelsAndChapters(Done callback, Failure onFailure = nullptr);
  static void RefreshUnlockedDanceValleyChapters(Done callback, Failure onFailure = nullptr);
  static void RefreshUserExperienceAndLevel(Done callback, std::string playFabId = {}, Failure onFailure = nullptr);
  // Without a "PlayerCurrentCharacters" key (any letter case) the picked dancers stay; the
  // callback runs in both cases.
  static Request<platform::playfab::GetUserDataRequest> RefreshUserCurrentCharacters(Done callback = nullptr,
                                                                                     Failure onFailure = nullptr);
  // The player document's dancers into the account. A document without dancers (none saved yet,
  // or no document at all) leaves the owned dancers as they are.
  static void RefreshPlayerCharacters(bool setExperience, bool setAbility, bool setPersonnel, Done callback,
                                      Failure onFailure = nullptr);
  static void RefreshPersonnel(Done callback = nullptr, Failure onFailure = nullptr);
  // Balances with their recharge times into the account, then the item instances; the callback
  // runs when the inventory is rebuilt.
  static Request<platform::playfab::GetUserInventoryRequest> RefreshInventoryAndCurrencies(Done callback = nullptr,
                                                                                           Failure onFailure = nullptr);

  // Writes of the client-owned keys; success logs "User data received".
  // The local player's value of the statistic named after the leaderboard (compared ignoring
  // case); 0 when the player has none.
  static void GetStatistic(PlayFabLeaderboard leaderboard, std::function<void(int)> callback);

  static void SaveCurrentCharacters(Done callback = nullptr, Failure onFailure = nullptr);
  static void SaveQuestsProgressData(Done callback = nullptr, Failure onFailure = nullptr);
  // Writes the completed steps and the tutorial-mode flags once they have been read from the
  // backend (an emptied list too, so that cleared tutorials stay cleared); before that nothing is
  // sent, so an early save can never wipe the saved steps. The callback runs in both cases.
  static void SaveTutorialsData(Done callback = nullptr, Failure onFailure = nullptr);
  // Marks the tutorial lists of the account as read from the backend (login or refresh).
  static void MarkTutorialsLoaded();
  static bool TutorialsLoaded();
  static void SaveLanguage(Done callback = nullptr, Failure onFailure = nullptr);
  static void SaveAllUserData(Done callback = nullptr, Failure onFailure = nullptr);

  // Profile and account.
  static void UpdateDisplayName(Done callback, Failure errorCallback = nullptr);
  // Display name, then every client-owned key. A refused name whose message speaks of the name
  // opens a warning popup "Error" with the backend's message; every refusal (and a failed save
  // after the name) answers errorCallback, so the screen that waits can close its blocker.
  static void SaveNewlyCreatedAccount(Done callback, Done errorCallback = nullptr);
  // The replay after a lost connection keeps the success callback and drops the error callback.
  static void UpdateUserAvatar(std::string url, Done callback = nullptr, Done errorCallback = nullptr);
  static void GetAccountInfo(std::function<void(const platform::playfab::GetAccountInfoResult&)> callback,
                             std::string playFabId = {}, Failure onFailure = nullptr);

  // Account links.
  static void LinkAndroidDevice(Done callback, Failure errorCallback = nullptr);
  static void LinkGooglePlay(std::string serverAuthCode, Done callback, Failure errorCallback = nullptr);
  static void UnlinkGooglePlay(Done callback, Failure errorCallback = nullptr);

  // Friends: the friend list with each friend's dancers, and the friends asked for help.
  static Request<platform::playfab::GetFriendsListRequest> RefreshFriendsList(Done callback = nullptr,
                                                                              Failure onFailure = nullptr);
  static void RefreshAskedForHelpFriends(Done callback = nullptr, Failure onFailure = nullptr);
};

} // namespace Marivel
