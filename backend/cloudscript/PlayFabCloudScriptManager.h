#pragma once

#include "backend/cloudscript/ICloudScriptFollowUps.h"
#include "backend/records/DailyRewardAndStreakData.h"
#include "backend/records/DailyRewardCheckData.h"
#include "backend/records/FireBasePlayerData.h"
#include "backend/records/FriendRequestResult.h"
#include "backend/records/RaiseCharacterQualificationResult.h"
#include "backend/records/RefreshDailyQuestsResult.h"
#include "backend/records/RefreshFriendsCharacterUsageResult.h"
#include "backend/records/StartLevelResult.h"
#include "backend/records/UnlockDanceValleyChapterResult.h"
#include "foundation/serialization/JsonConverter.h"
#include "foundation/tables/GameMode.h"
#include "foundation/tables/RatingLetters.h"
#include "platform/playfab/client/IPlayFabClient.h"
#include "progression/backend/ItemIdAndAmount.h"
#include "progression/dancers/CharacterSaveData.h"
#include "progression/drops/RandomResultTableListing.h"
#include "progression/leveling/LevelingTable.h"
#include "progression/levels/GameLevelReward.h"
#include "progression/staff/PersonnelSaveData.h"
#include "progression/timed_rewards/TryGetTimedRewardResult.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Marivel {

class Character;
class QuestModel;

// The gateway to the backend's cloud scripts: one operation per function. Each builds the
// execution request (revision fields when set), starts it, registers it with PlayFabCallManager
// with a replay of the same operation, reads the result and runs the follow-up refreshes before
// the callback. Callbacks may be null. A failed execution is logged; the operation's failure
// callback (the last parameter of every operation, optional) then runs unless the call was
// queued for replay after a lost connection, in which case the replay answers later. A success
// whose result cannot be read as the expected record is logged and also goes to the failure
// callback. Main thread only.
class PlayFabCloudScriptManager {
public:
  using Error = platform::playfab::PlayFabError;
  using Failure = std::function<void(const Error&)>;
  using Done = std::function<void()>;
  using Json = Common::Serialization::Json;
  using Request = platform::playfab::RequestHandle<platform::playfab::ExecuteCloudScriptRequest>;
  using TimePoint = std::chrono::system_clock::time_point;
  using TimedRewardResult = Assets::InternalAssets::Scripts::TimedRewards::TryGetTimedRewardResult;
  using CharacterSaveData = Social::SaveData::CharacterSaveData;

  PlayFabCloudScriptManager() = delete;

  static constexpr const char* TRY_GET_DAILY_REWARD = "tryGetDailyReward";
  static constexpr const char* COMPLETE_LEVEL = "completeLevel";
  static constexpr const char* CHECK_IF_CAN_HAVE_DAILY_REWARD = "checkIfCanHaveDailyReward";
  static constexpr const char* FINISH_MULTIPLAYER_MATCH = "finishMultiplayerMatch";
  static constexpr const char* COMPLETE_QUESTS = "completeQuests";
  static constexpr const char* START_STORY_LEVEL = "startStoryLevelTest";
  static constexpr const char* RAISE_CHARACTER_QUALIFICATION = "raiseCharacterQualification";
  static constexpr const char* RAISE_CHARACTER_EXPERIENCE_LEVEL = "raiseCharacterExperienceLevel";
  static constexpr const char* RAISE_PERSONNEL_EXPERIENCE_LEVEL = "raisePersonnelExperienceLevel";
  static constexpr const char* RAISE_CHARACTER_ABILITY_LEVEL = "raiseCharacterAbilityLevel";
  static constexpr const char* GET_BATTLE_COOLDOWN = "getBattleCooldown";
  static constexpr const char* LOG_EVENT = "logEvent";
  static constexpr const char* GENERATE_SESSION_ID = "generateSessionId";
  static constexpr const char* GET_PERSONNEL_LEVELING_DATA = "getPersonnelLevelingData";
  static constexpr const char* GET_CHARACTER_LEVELING_DATA = "getCharacterLevelingData";
  static constexpr const char* TRY_RESTORE_HP = "tryRestoreHP";
  static constexpr const char* UNLOCK_DANCEVALLEY_CHAPTER = "unlockDanceValleyChapter";
  static constexpr const char* GRANT_DEFAULT_CHARACTERS = "grantDefaultCharacters";
  static constexpr const char* UNLOCK_ALL_CHARACTERS = "unlockAllCharacters";
  static constexpr const char* UNLOCK_ALL_LEVELS = "unlockAllLevels";
  static constexpr const char* UNLOCK_ALL_TRAINERS = "unlockAllTrainers";
  static constexpr const char* REMOVE_ALL_CHARACTERS_ITEMS = "removeAllCharactersItems";
  static constexpr const char* REMOVE_ALL_PERSONNEL_ITEMS = "removeAllPersonnelItems";
  static constexpr const char* CHECK_IF_HAS_ENERGY_FOR_MULTIPLAYER = "checkIfHasEnergyForMultiplayer";
  static constexpr const char* START_MULTIPLAYER_MATCH = "startMultiplayerMatch";
  static constexpr const char* CONSUME_ITEMS = "consumeItems";
  static constexpr const char* SET_ZERO_TRACKER = "setZeroTracker";
  static constexpr const char* REMOVE_CHARACTER = "removeCharacter";
  static constexpr const char* TRY_REFRESH_DAILY_QUESTS = "tryRefreshDailyQuests";
  static constexpr const char* SAVE_DATA_TO_FIREBASE = "saveDataToFireBase";
  static constexpr const char* SAVE_CHARACTER_EQUIPMENT = "saveCharacterEquipment";
  static constexpr const char* GET_FIREBASE_PLAYER_DATA = "getFireBasePlayerData";
  static constexpr const char* REFRESH_DOWNLOAD_SETTINGS = "refreshDownloadSettings";
  static constexpr const char* ADD_RESOURCES = "addResources";
  static constexpr const char* ACCEPT_FRIEND_REQUEST = "acceptFriendRequest";
  static constexpr const char* SEND_FRIEND_REQUEST = "sendFriendRequest";
  static constexpr const char* REJECT_FRIEND_REQUEST = "rejectFriendRequest";
  static constexpr const char* GET_ALL_PLAYER_CHARACTERS = "getAllPlayerCharacters";
  static constexpr const char* TRY_REFRESH_FRIENDS_CHARACTER_USAGE = "tryRefreshFriendsCharacterUsage";
  static constexpr const char* SEND_INVITE_REQUEST = "sendInviteRequest";
  static constexpr const char* GET_ALL_INVITES = "getAllInvites";
  static constexpr const char* DELETE_INVITE = "deleteInvite";
  static constexpr const char* EXPIRE_INVITE = "expireInvite";
  static constexpr const char* REFRESH_RANDOM_RESULT_TABLES = "refreshRandomResultTables";
  static constexpr const char* TRY_GET_TIMED_REWARD = "tryGetTimedReward";
  static constexpr const char* EXPERIENCE = "Exp";

  // Revision selection of every later execution (the start-up load, from "GameSettings").
  static void Initialize(std::optional<platform::playfab::CloudScriptRevisionOption> option,
                         std::optional<int> specificRevision);
  static std::optional<platform::playfab::CloudScriptRevisionOption> CloudScriptRevisionOption();
  static void SetCloudScriptRevisionOption(std::optional<platform::playfab::CloudScriptRevisionOption> option);
  static std::optional<int> SpecificRevision();
  static void SetSpecificRevision(std::optional<int> revision);

  // The follow-ups the game composition hands in; null until then.
  static void SetFollowUps(std::shared_ptr<ICloudScriptFollowUps> followUps);
  static ICloudScriptFollowUps* FollowUps();

  // Shared logs and reads.
  static void OnCloudScriptExecuted(const platform::playfab::ExecuteCloudScriptResult& result);
  static void OnCloudScriptFailure(const Error& error);
  static bool IsResult(const platform::playfab::ExecuteCloudScriptResult& result);
  // The text form of a result: an object or array as its JSON text, a boolean "True"/"False",
  // a text as itself, a number as its digits.
  static std::string ResultText(const platform::playfab::ExecuteCloudScriptResult& result);

  // Analytics of rewards and quests.
  static void LogExperienceGainedEvent(const GameLevelReward* expReward);
  static void LogItemIncome(const GameLevelReward& reward);
  static void LogItemsIncome(ResourceSource source, std::vector<GameLevelReward>& rewards);
  static void LogQuestsEvents(const std::vector<int>& questIds);

  // The backend's UTC time; on any failure the device's UTC time. Calls back exactly once.
  static void GetServerTime(std::function<void(TimePoint)> resultCallback);

  // Levels and matches.
  static void StartStoryLevel(int levelId, std::string friendPlayFabId,
                              std::function<void(const StartLevelResult&)> callback, Failure onFailure = nullptr);
  // The callback gets the merged level rewards, or nothing when the function returned no result.
  static void CompleteLevel(int levelId, RatingLetters rating, GameMode gameMode, std::vector<int> achievements,
                            std::function<void(const std::optional<std::vector<GameLevelReward>>&)> callback,
                            Failure onFailure = nullptr);
  static void FinishMultiplayerMatch(int ownerLevel, int playerPlace, int amountOfPlayers,
                                     std::function<void(const std::vector<GameLevelReward>&)> callback,
                                     Failure onFailure = nullptr);
  static void StartMultiplayerMatch(std::function<void(bool)> callback, Failure onFailure = nullptr);
  static void CheckIfHasEnergyForMultiplayer(std::function<void(bool)> callback, Failure onFailure = nullptr);
  static void GetBattleCooldown(std::function<void(TimePoint)> callback, Done onCallbackNull,
                                Failure onFailure = nullptr);
  // No result answers false (nothing restored).
  static void TryRestoreHP(std::function<void(bool)> callback, Failure onFailure = nullptr);
  static void ConsumeItems(std::vector<ItemIdAndAmount> items, Done callback, Failure onFailure = nullptr);

  // Progress, quests and rewards.
  static void UnlockDanceValleyChapter(int chapterId,
                                       std::function<void(const UnlockDanceValleyChapterResult&)> callback,
                                       Failure onFailure = nullptr);
  // QuestRewarded and the quest analytics go out once the backend has granted the quests, so a
  // claim that failed and is made again counts once.
  static void CompleteQuests(std::vector<int> questIds, Done callback, Failure onFailure = nullptr);
  static void TryRefreshDailyQuests(bool forceRefreshVisibleDailies, Done callback, Failure onFailure = nullptr);
  // No result answers an empty check (no reward can be had).
  static void CheckIfCanHaveDailyReward(std::function<void(const DailyRewardCheckData&)> callback,
                                        Failure onFailure = nullptr);
  // No result answers the empty record (no reward).
  static void TryGetDailyReward(std::function<void(const DailyRewardAndStreakData&)> callback,
                                Failure onFailure = nullptr);
  static void SetZeroTracker(Done callback, Failure onFailure = nullptr);
  static void TryGetTimedReward(std::function<void(const TimedRewardResult&)> callback, Failure onFailure = nullptr);

  // Dancers, staff and the player document.
  static void RaiseCharacterExperienceLevel(std::string characterInstanceId, std::vector<ItemIdAndAmount> trainDrinks,
                                            std::function<void(bool)> callback, Failure onFailure = nullptr);
  static void RaisePersonnelExperienceLevel(std::string personnelInstanceId, std::vector<ItemIdAndAmount> trainDrinks,
                                            std::function<void(bool)> callback, Failure onFailure = nullptr);
  static void RaiseCharacterAbilityLevel(std::string characterInstanceId, std::vector<ItemIdAndAmount> trainDrinks,
                                         std::function<void(bool)> callback, Failure onFailure = nullptr);
  static void RaiseCharacterQualification(std::string characterInstanceId, std::vector<ItemIdAndAmount> shards,
                                          std::function<void(const RaiseCharacterQualificationResult&)> callback,
                                          Failure onFailure = nullptr);
  static void RemoveCharacter(std::string characterInstanceId, Done callback, Failure onFailure = nullptr);
  // The equipment sent is the dancer's at the time of each send (a replay sends the newer one).
  static void SaveCharacterEquipment(std::shared_ptr<Character> character, Done callback, Failure onFailure = nullptr);
  static void SaveDataToFirebase(Json parameter, Done callback, Failure onFailure = nullptr);
  static void SavePersonnel(const std::vector<std::shared_ptr<PersonnelSaveData>>& personnel, Done callback,
                            Failure onFailure = nullptr);
  static void SaveCharactersUserData(const std::vector<CharacterSaveData>& characters, Done callback,
                                     Failure onFailure = nullptr);
  static void RemoveAllCharactersItems(Done callback, Failure onFailure = nullptr);
  static void RemoveAllPersonnelItems(Done callback, Failure onFailure = nullptr);
  // No result answers the empty document.
  static Request GetPlayerDataFromFireBase(std::function<void(const FireBasePlayerData&)> onCallback,
                                           Failure onFailure = nullptr);
  // No result answers an empty list.
  static Request GetAllPlayerCharacters(std::string playerPlayFabId,
                                        std::function<void(const std::vector<CharacterSaveData>&)> onCallback,
                                        Failure onFailure = nullptr);
  static void GrantDefaultCharacters(Done callback, Failure onFailure = nullptr);
  static void GetCharacterLevelingTable(std::function<void(const LevelingTable&)> callback,
                                        Failure onFailure = nullptr);
  static void GetPersonnelLevelingTable(std::function<void(const LevelingTable&)> callback,
                                        Failure onFailure = nullptr);

  // Start-up and settings.
  static void GetRandomResultTables(std::vector<std::string> tablesIds,
                                    std::function<void(const std::vector<RandomResultTableListing>&)> callback,
                                    Failure onFailure = nullptr);
  static void RefreshDownloadSettings(Done callback, Failure onFailure = nullptr);
  static void GenerateSessionId(Done callback, Failure onFailure = nullptr);
  // Sends only on a release build whose user allows analytics; never replayed.
  static void LogEvent(const std::string& eventName, const std::string& appVersion, bool isDeveloper,
                       const Json& eventData);

  // Friends and room invites.
  static void SendFriendRequest(std::string friendPlayFabId, Done callback,
                                std::function<void(const FriendRequestResult&)> errorCallback,
                                Failure onFailure = nullptr);
  static void AcceptFriendRequest(std::string friendPlayFabId, Done callback, Failure onFailure = nullptr);
  static void RejectFriendRequest(std::string friendPlayFabId, Done callback, Failure onFailure = nullptr);
  static void TryRefreshFriendsCharacterUsage(std::function<void(const RefreshFriendsCharacterUsageResult&)> callback,
                                              Failure onFailure = nullptr);
  // Room: the realtime room's name, none outside a room (sent as null).
  static void SendInviteRequest(std::string friendPlayFabId, std::optional<std::string> roomId, Done callback,
                                Failure errorCallback);
  static void GetAllInvites(std::function<void(const std::vector<Json>&)> callback, Failure errorCallback);
  static void DeleteRoomInvite(std::string friendPlayFabId, Done callback, Failure errorCallback);
  static void ExpireRoomInvite(std::string friendPlayFabId, Done callback, Failure errorCallback);

  // Debug panel.
  static void UnlockAllCharacters(Done callback, Failure onFailure = nullptr);
  static void UnlockAllTrainers(Done callback, Failure onFailure = nullptr);
  static void UnlockAllLevels(Done callback, Failure onFailure = nullptr);
  static Request Cheats_ChangeResources(std::string currencyId, int amount, bool increase, Done onCallback,
                                        Failure onFailure = nullptr);

  // Runs one function in the shared way: request with the revision fields, success log, the
  // handler, registration for replay (when `replay` is set). Returns the request sent, or null
  // when there is no client (logged; onFailure runs).
  using ResultHandler = std::function<void(const platform::playfab::ExecuteCloudScriptResult&)>;
  static Request Execute(const std::string& functionName, std::optional<Json> argument, ResultHandler onResult,
                         Failure onFailure, std::function<void()> replay);
};

} // namespace Marivel
