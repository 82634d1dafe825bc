/*
 * Runs the game's PlayFab cloud scripts and turns their answers into typed callbacks, analytics
 * events and refreshes of local data. Operations build a JSON argument and pass it to Execute with
 * a result handler, a failure handler and a replay that repeats the operation, either directly or
 * through Simple, BoolResult or RecordResult. Handlers log and read the result, run follow-ups
 * where local data must be reloaded, and then answer. The script revision and the follow-ups sit
 * in one process-wide state that is read at use, so they must be set before the first call that
 * needs them.
 */
#include "backend/cloudscript/PlayFabCloudScriptManager.h"

#include "backend/records/TimedRewardResultJson.h"
#include "backend/requests/CustomPlayFabLogger.h"
#include "backend/requests/PlayFabApi.h"
#include "backend/requests/PlayFabCallManager.h"
#include "progression/extensions/GenericCollectionExtensions.h"
#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"
#include "engine/core/StaticResets.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTimeText.h"
#include "foundation/analytics/ContentUnlockedAnalyticsEvent.h"
#include "foundation/analytics/GameEvents.h"
#include "foundation/analytics/QuestCompletedAnalyticsEvent.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/events/EventHolder.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/serialization/JsonSerializer.h"
#include "foundation/timer/GlobalTimer.h"
#include "progression/account/PlayerAccount.h"
#include "progression/analytics/ExpGainedAnalyticsEvent.h"
#include "progression/analytics/ResourceRewardedAnalyticsEvent.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/dancers/Character.h"
#include "progression/levels/GroupedRewards.h"
#include "progression/quests/QuestsDatabase.h"
#include "progression/quests/QuestsManager.h"
#include "progression/rewards/ItemsUtil.h"

#include <utility>

namespace Marivel {

namespace {

using Common::Serialization::JsonSerializer;
using platform::playfab::ExecuteCloudScriptRequest;
using platform::playfab::ExecuteCloudScriptResult;
using platform::playfab::PlayFabError;
using platform::playfab::PlayFabErrorCode;
using Extensions = Assets::InternalAssets::Scripts::Common::Extensions::GenericCollectionExtensions;
using Manager = PlayFabCloudScriptManager;
using Failure = Manager::Failure;
using Done = Manager::Done;
using Json = Manager::Json;

// Settings shared by the whole gateway. Execute copies the two revision fields into each request,
// empty or not, and the follow-ups are owned jointly with whoever handed them in.
struct GatewayState {
  std::optional<platform::playfab::CloudScriptRevisionOption> revisionOption;
  std::optional<int> specificRevision;
  std::shared_ptr<ICloudScriptFollowUps> followUps;
};

// A function-local static is built on first use, so code that runs during static initialisation in
// another source file can reach it whatever the order of those files.
GatewayState& State() {
  static GatewayState state;
  return state;
}

// The constant exists for the side effect of its initialiser, which registers the reset. The reset
// swaps in a fresh GatewayState, which drops the revision choice and releases the gateway's hold
// on the follow-ups.
const bool registered = engine::StaticResets::Register("PlayFabCloudScriptManager", [] { State() = GatewayState{}; });

// A failure the backend did not report: no client, no result, an unreadable result.
PlayFabError LocalError(const std::string& functionName, const std::string& message) {
  // The endpoint text carries the function name, so a report such as "ExecuteCloudScript
  // completeQuests" still tells which call broke although the backend sent no error of its own.
  PlayFabError error = PlayFabError::Make(PlayFabErrorCode::Unknown, message, 200);
  error.ApiEndpoint = "ExecuteCloudScript " + functionName;
  return error;
}

void Fail(const Failure& onFailure, const PlayFabError& error) {
  if (onFailure) {
    engine::SafeInvoke("cloud script failure callback", onFailure, error);
  }
}

// A null callback is skipped here, so handlers need no check of their own. `where` is the label
// given to SafeInvoke, and the arguments are forwarded, which lets a handler pass a temporary such
// as an empty record.
template <typename F, typename... Args>
void Answer(const char* where, const F& callback, Args&&... args) {
  if (callback) {
    engine::SafeInvoke(where, callback, std::forward<Args>(args)...);
  }
}

// Runs a follow-up slot; a missing one is logged and `then` runs at once so nothing waits.
void RunFollowUp(void (ICloudScriptFollowUps::*followUp)(Done), const char* name, Done then) {
  // The pointer is looked up when the follow-up runs rather than when the request is sent, so a
  // SetFollowUps made in between takes effect.
  if (ICloudScriptFollowUps* followUps = State().followUps.get()) {
    (followUps->*followUp)(std::move(then));
    return;
  }
  CustomPlayFabLogger::LogWarning(std::string("No ") + name + " follow-up is set; it is skipped");
  if (then) {
    then();
  }
}

// The result read as a record; nothing (logged, failure callback run) when it is absent or unreadable.
template <typename T>
std::optional<T> ReadResult(const ExecuteCloudScriptResult& result, const Failure& onFailure) {
  // Checked before parsing because an absent result gives an empty text and a JSON null gives
  // "null"; both would otherwise reach the deserializer as if they were records.
  if (!Manager::IsResult(result)) {
    CustomPlayFabLogger::LogError("Cloud script " + result.FunctionName + " answered without a result");
    Fail(onFailure, LocalError(result.FunctionName, "The function answered without a result"));
    return std::nullopt;
  }
  try {
    // ResultText unwraps a JSON string, so a function that answers its record packed as text, say
    // the string {"Id":5}, is parsed in the same way as one that answers the object itself.
    return JsonSerializer::Deserialize<T>(Manager::ResultText(result));
  } catch (const std::exception& e) {
    CustomPlayFabLogger::LogError("Cloud script " + result.FunctionName +
                                  " answered a result that cannot be read: " + e.what());
    Fail(onFailure, LocalError(result.FunctionName, std::string("Unreadable result: ") + e.what()));
    return std::nullopt;
  }
}

// Gives one object per entry in the given order; duplicates stay separate, and an empty list gives
// [] rather than null because the value starts as an array.
Json ItemsJson(const std::vector<ItemIdAndAmount>& items) {
  Json list = Json::array();
  for (const auto& item : items) {
    list.push_back(Json{{"Id", item.Id}, {"Amount", item.Amount}});
  }
  return list;
}

// Returns a pointer into `rewards`, valid only while that vector lives and is not resized, or null
// when no entry has the experience id. If the second and third entries both have it, the second is
// returned and the third ignored.
const GameLevelReward* FirstExperience(const std::vector<GameLevelReward>& rewards) {
  for (const auto& reward : rewards) {
    if (reward.Id == Manager::EXPERIENCE) {
      return &reward;
    }
  }
  return nullptr;
}

// A plain operation: run, log, then `callback()`.
void Simple(const char* functionName, std::optional<Json> argument, Done callback, Failure onFailure,
            std::function<void()> replay) {
  // onFailure can be moved here because the handler captures only `callback`. The result's value
  // is not examined, so `callback` means that the function was answered, whatever it returned.
  Manager::Execute(
      functionName, std::move(argument),
      [callback](const ExecuteCloudScriptResult& result) {
        Manager::OnCloudScriptExecuted(result);
        Answer("cloud script callback", callback);
      },
      std::move(onFailure), std::move(replay));
}

// An operation whose result is read as one bool, the result text logged first where asked.
void BoolResult(const char* functionName, std::optional<Json> argument, std::function<void(bool)> callback,
                Failure onFailure, std::function<void()> replay, bool logResultText) {
  // Puts three outcomes on two callbacks: a missing result goes to onFailure, while true and false
  // both go to `callback`. JSON true becomes the text "True" in ResultText, which ToBool then
  // reads, so a boolean and a string answer share one path.
  Manager::Execute(
      functionName, std::move(argument),
      [callback, onFailure, logResultText](const ExecuteCloudScriptResult& result) {
        if (logResultText) {
          engine::Debug::Log(Manager::ResultText(result));
        }
        Manager::OnCloudScriptExecuted(result);
        if (!Manager::IsResult(result)) {
          CustomPlayFabLogger::LogError("Cloud script " + result.FunctionName + " answered without a result");
          Fail(onFailure, LocalError(result.FunctionName, "The function answered without a result"));
          return;
        }
        Answer("cloud script callback", callback, StringExtensions::ToBool(Manager::ResultText(result)));
      },
      // A copy: the arguments are built in no fixed order, and the handler above keeps its own.
      onFailure, std::move(replay));
}

// An operation whose result is read as one record.
template <typename T>
void RecordResult(const char* functionName, std::optional<Json> argument, std::function<void(const T&)> callback,
                  Failure onFailure, std::function<void()> replay) {
  Manager::Execute(
      functionName, std::move(argument),
      [callback, onFailure](const ExecuteCloudScriptResult& result) {
        Manager::OnCloudScriptExecuted(result);
        if (auto record = ReadResult<T>(result, onFailure)) {
          Answer("cloud script callback", callback, *record);
        }
      },
      onFailure, std::move(replay));
}

// Kept apart from CompleteQuests so that the replay repeats the request with the callback already
// wrapped. Replaying CompleteQuests with this callback would wrap it a second time and log the
// quest events twice for one completion.
void SendCompleteQuests(std::vector<int> questIds, Done callback, Failure onFailure) {
  Json ids = Json::array();
  for (int id : questIds) {
    ids.push_back(id);
  }
  Manager::Execute(
      Manager::COMPLETE_QUESTS, ids,
      [callback](const ExecuteCloudScriptResult& result) {
        Manager::OnCloudScriptExecuted(result);
        // Started, not awaited: the quests screen goes on at once.
        RunFollowUp(&ICloudScriptFollowUps::RefreshInventoryAndCurrencies, "RefreshInventoryAndCurrencies", nullptr);
        Answer("CompleteQuests callback", callback);
      },
      onFailure, [questIds, callback, onFailure] { SendCompleteQuests(questIds, callback, onFailure); });
}

// Shared by dancers and staff; the id travels under "CharacterId" for both, and functionName alone
// tells them apart. The replay stores functionName as a bare pointer, so it must be a constant
// that outlives the request.
void RaiseExperienceLevel(const char* functionName, std::string id, std::vector<ItemIdAndAmount> trainDrinks,
                          std::function<void(bool)> callback, Failure onFailure) {
  BoolResult(
      functionName, Json{{"CharacterId", id}, {"TrainDrinks", ItemsJson(trainDrinks)}}, callback, onFailure,
      [functionName, id, trainDrinks, callback, onFailure] {
        RaiseExperienceLevel(functionName, id, trainDrinks, callback, onFailure);
      },
      true);
}

// The replay hands on the same `callback`, which already includes the settings step added by the
// public methods, so a table that arrives after a replay is completed in the same way.
void GetLevelingTable(const char* functionName, std::function<void(const LevelingTable&)> callback, Failure onFailure) {
  RecordResult<LevelingTable>(functionName, std::nullopt, callback, onFailure, [functionName, callback, onFailure] {
    GetLevelingTable(functionName, callback, onFailure);
  });
}

// The received table's rows with the settings of the content server.
void WithLevelingSettings(void (ICloudScriptFollowUps::*followUp)(ICloudScriptFollowUps::LevelingSettingsDone),
                          const char* name, const LevelingTable& table,
                          const std::function<void(const LevelingTable&)>& callback) {
  // The lookup happens once the table is there. Without follow-ups the table is answered as
  // received, so the caller is not left waiting for settings.
  ICloudScriptFollowUps* followUps = State().followUps.get();
  if (followUps == nullptr) {
    CustomPlayFabLogger::LogWarning(std::string("No ") + name + " follow-up is set; the table keeps its own settings");
    Answer("leveling table callback", callback, table);
    return;
  }
  // Copied because `table` refers to a record local to the result handler, which may be gone when
  // the settings arrive later.
  auto rows = table.LevelsByRarity;
  (followUps->*followUp)([rows, callback](PersonnelLevelingSettings settings) {
    Answer("leveling table callback", callback, LevelingTable(rows, std::move(settings)));
  });
}

} // namespace

// --- Revision, follow-ups, shared logs -------------------------------------------------------

void Manager::Initialize(std::optional<platform::playfab::CloudScriptRevisionOption> option,
                         std::optional<int> specificRevision) {
  // Both values are replaced together; passing nothing clears an earlier choice. Requests already
  // sent keep the revision they were built with, but a replay is built anew and takes the current
  // one.
  State().revisionOption = option;
  State().specificRevision = specificRevision;
}

std::optional<platform::playfab::CloudScriptRevisionOption> Manager::CloudScriptRevisionOption() {
  return State().revisionOption;
}
void Manager::SetCloudScriptRevisionOption(std::optional<platform::playfab::CloudScriptRevisionOption> option) {
  State().revisionOption = option;
}
std::optional<int> Manager::SpecificRevision() { return State().specificRevision; }
void Manager::SetSpecificRevision(std::optional<int> revision) { State().specificRevision = revision; }

void Manager::SetFollowUps(std::shared_ptr<ICloudScriptFollowUps> followUps) {
  State().followUps = std::move(followUps);
}
// Lends a pointer without ownership: it stays valid only until the next SetFollowUps or static
// reset, unless the caller holds its own shared reference.
ICloudScriptFollowUps* Manager::FollowUps() { return State().followUps.get(); }

// Logs what came back and changes nothing else. A call can succeed while the script itself raised
// an error, which then arrives in result.Error beside the script's log lines; this is where that
// error becomes visible.
void Manager::OnCloudScriptExecuted(const ExecuteCloudScriptResult& result) {
  if (result.Error) {
    CustomPlayFabLogger::LogScriptError("Script error occured", result.FunctionName, *result.Error);
  }
  for (const auto& line : result.Logs) {
    engine::Debug::Log(line.Message);
  }
  CustomPlayFabLogger::Log("Cloud script <b>" + result.FunctionName + "</b> executed");
}

void Manager::OnCloudScriptFailure(const Error& error) {
  CustomPlayFabLogger::LogError("CloudScript " + error.GenerateErrorReport() + " failed to execute.", error);
}

// Absent means either no value at all or a text equal to null in any letter case. A JSON null
// dumps as "null" and a function may return the string "Null"; both count as no result, while
// false, 0 and an empty list are results.
bool Manager::IsResult(const ExecuteCloudScriptResult& result) {
  return result.FunctionResult.has_value() && !StringExtensions::EqualsIgnoreCase(ResultText(result), "null");
}

// Gives the text form that the readers expect. Booleans become True or False, strings lose their
// JSON quotes, and other values are dumped as JSON: "abc" gives abc, {"a":1} stays {"a":1}, and an
// absent value gives an empty string.
std::string Manager::ResultText(const ExecuteCloudScriptResult& result) {
  if (!result.FunctionResult) {
    return std::string();
  }
  const auto& value = *result.FunctionResult;
  if (value.is_boolean()) {
    return value.get<bool>() ? "True" : "False";
  }
  // Without this branch dump() would keep the quotes, and GetBattleCooldown would hand a quoted
  // date to the parser.
  if (value.is_string()) {
    return value.get<std::string>();
  }
  return value.dump();
}

// Cloud scripts are sent from here. A request queued for replay does not run onFailure: the replay
// starts a fresh Execute that answers in its place. Each handler may be null, and a null replay
// means that the call is tried once. The returned handle is null when there was no client.
Manager::Request Manager::Execute(const std::string& functionName, std::optional<Json> argument, ResultHandler onResult,
                                  Failure onFailure, std::function<void()> replay) {
  const auto& client = PlayFabApi::Client();
  if (!client) {
    CustomPlayFabLogger::LogError("No backend client; cloud script " + functionName + " is not run");
    // Runs onFailure before Execute returns, so callers must be ready for an answer inside their
    // own call.
    Fail(onFailure, LocalError(functionName, "No backend client"));
    return nullptr;
  }
  ExecuteCloudScriptRequest request;
  request.FunctionName = functionName;
  if (argument) {
    request.FunctionParameter = nlohmann::json::parse(argument->dump());
  }
  request.GeneratePlayStreamEvent = true;
  request.RevisionSelection = State().revisionOption;
  request.SpecificRevision = State().specificRevision;

  // The error event reaches PlayFabCallManager before this handler, so it can tell whether the
  // call was queued for a replay, which will answer the caller instead.
  auto sent = std::make_shared<const void*>(nullptr);
  // The failure handler needs the handle's address but is built before the call returns it, hence
  // the shared slot `sent`: it starts as null, is captured by the handler and is filled right
  // after this statement.
  auto handle = client->ExecuteCloudScript(
      std::move(request),
      [onResult](const ExecuteCloudScriptResult& result) {
        if (onResult) {
          onResult(result);
        }
      },
      [sent, onFailure](const Error& error) {
        OnCloudScriptFailure(error);
        // The slot holds an untyped address, used to identify the request. If the call is waiting
        // for a replay, onFailure stays silent, which keeps the caller from hearing a failure
        // first and a success later.
        if (!PlayFabCallManager::WasQueuedForReplay(*sent)) {
          Fail(onFailure, error);
        }
      });
  *sent = handle.get();
  // Only requests given a replay are registered. The closure repeats the whole operation, so the
  // new request gets its own handle and its own registration.
  if (replay) {
    PlayFabCallManager::Call(handle, std::move(replay));
  }
  return handle;
}

// --- Analytics -------------------------------------------------------------------------------

void Manager::LogExperienceGainedEvent(const GameLevelReward* expReward) {
  // A null pointer is the normal case of a reward list without experience, so it ends here
  // quietly. The id is checked again because the method accepts a pointer to any reward.
  if (expReward != nullptr && StringExtensions::EqualsIgnoreCase(expReward->Id, EXPERIENCE)) {
    Analytics::ExpGainedAnalyticsEvent(expReward->Amount, expReward->Source).Send();
  }
}

void Manager::LogItemIncome(const GameLevelReward& reward) { Analytics::ResourceRewardedAnalyticsEvent(reward).Send(); }

// The source is written into the caller's own list, not into a copy, so rewards later given to a
// callback carry it too. It has to be set before LogItemIncome, whose event is built from the
// reward.
void Manager::LogItemsIncome(ResourceSource source, std::vector<GameLevelReward>& rewards) {
  for (auto& reward : rewards) {
    reward.SetSource(source);
    LogItemIncome(reward);
  }
}

// Works in two passes: the first finds each quest, marks its rewards and broadcasts QuestRewarded;
// the second sends analytics, with the rewards merged over the quests found. Listeners of the
// broadcast are therefore notified before the analytics events are sent. A known id listed twice
// is broadcast and reported twice.
void Manager::LogQuestsEvents(const std::vector<int>& questIds) {
  using Data::TableDatabase::Records::QuestType;
  std::vector<std::shared_ptr<QuestModel>> quests;
  for (int id : questIds) {
    auto quest = QuestsDatabase::GetQuestById(id);
    if (quest == nullptr) {
      CustomPlayFabLogger::LogWarning("Quest " + std::to_string(id) + " is not in the quests database");
      continue;
    }
    const ResourceSource source =
        quest->QuestType == QuestType::Daily ? ResourceSource::DailyQuest : ResourceSource::RegularQuest;
    // Done before the merge further down, which takes its rewards from these models.
    for (auto& reward : quest->Rewards) {
      reward.SetSource(source);
    }
    Common::EventsSystem::EventHolder<GameEvents>::Dispatcher().Broadcast(GameEvents::QuestRewarded, quest->QuestId);
    quests.push_back(std::move(quest));
  }
  const auto merged =
      Extensions::GetGameLevelRewards(quests, Assets::InternalAssets::Scripts::Common::Extensions::ShrinkRewards::Yes);
  LogExperienceGainedEvent(FirstExperience(merged));
  for (const auto& quest : quests) {
    Analytics::QuestCompletedAnalyticsEvent(std::to_string(quest->Id), quest->DisplayName, quest->QuestType).Send();
  }
  for (const auto& reward : merged) {
    LogItemIncome(reward);
  }
}

// --- Server time -----------------------------------------------------------------------------

void Manager::GetServerTime(std::function<void(TimePoint)> resultCallback) {
  // One answer only: the device time stands in on a failure, and a later replay stays silent.
  auto answered = std::make_shared<bool>(false);
  // `answered` lives on the heap because this closure is copied into several handlers, which must
  // all see the same flag.
  auto answer = [answered, resultCallback](TimePoint time) {
    if (*answered) {
      return;
    }
    *answered = true;
    Answer("GetServerTime callback", resultCallback, time);
  };
  // Checked here so that the missing client is logged; `send` makes the same check again because a
  // replay may run when the client is gone.
  const auto& client = PlayFabApi::Client();
  if (!client) {
    CustomPlayFabLogger::LogError("No backend client; the device time stands in for the server time");
    answer(engine::Clock::UtcNow());
    return;
  }
  // The sender must be able to hand itself out for a replay, so it lives behind a shared pointer.
  // It captures itself weakly: a strong capture would form a cycle and the function would never be
  // freed.
  auto send = std::make_shared<std::function<void()>>();
  *send = [answer, weakSend = std::weak_ptr<std::function<void()>>(send)]() {
    const auto& current = PlayFabApi::Client();
    if (!current) {
      answer(engine::Clock::UtcNow());
      return;
    }
    auto handle = current->GetTime(
        platform::playfab::GetTimeRequest{},
        [answer](const platform::playfab::GetTimeResult& result) {
          const auto parsed = engine::DateTimeText::ParseIso(result.Time);
          if (!parsed) {
            CustomPlayFabLogger::LogError("Server time " + result.Time + " cannot be read; the device time stands in");
          }
          answer(parsed.value_or(engine::Clock::UtcNow()));
        },
        [answer](const Error&) { answer(engine::Clock::UtcNow()); });
    // The replay closure holds the strong reference that keeps the sender alive after
    // GetServerTime has returned. During the first run the local `send` holds it, so the lock
    // succeeds.
    if (auto self = weakSend.lock()) {
      PlayFabCallManager::Call(handle, [self] { (*self)(); });
    }
  };
  (*send)();
}

// --- Levels and matches ----------------------------------------------------------------------

void Manager::StartStoryLevel(int levelId, std::string friendPlayFabId,
                              std::function<void(const StartLevelResult&)> callback, Failure onFailure) {
  Execute(
      START_STORY_LEVEL, Json{{"LevelId", levelId}, {"FriendPlayFabId", friendPlayFabId}},
      [callback, onFailure](const ExecuteCloudScriptResult& result) {
        engine::Debug::Log(ResultText(result));
        OnCloudScriptExecuted(result);
        if (auto record = ReadResult<StartLevelResult>(result, onFailure)) {
          Answer("StartStoryLevel callback", callback, *record);
        }
      },
      onFailure, [=] { StartStoryLevel(levelId, friendPlayFabId, callback, onFailure); });
}

// The answer waits for the refresh of completed levels, or comes at once when no follow-ups are
// set. It has three forms: no result gives an empty optional, an unreadable one goes to onFailure,
// and a readable one gives the shrunk level rewards. Additional rewards are handled after the
// callback and shown in a popup.
void Manager::CompleteLevel(int levelId, RatingLetters rating, GameMode gameMode, std::vector<int> achievements,
                            std::function<void(const std::optional<std::vector<GameLevelReward>>&)> callback,
                            Failure onFailure) {
  // Rating and game mode travel as enum names, so renaming an enumerator changes what the server
  // function receives.
  Json argument{{"LevelId", levelId},
                {"Rating", Common::EnumName(rating)},
                {"CompletedAchievements", achievements},
                {"GameMode", Common::EnumName(gameMode)}};
  Execute(
      COMPLETE_LEVEL, argument,
      [gameMode, callback, onFailure](const ExecuteCloudScriptResult& result) {
        OnCloudScriptExecuted(result);
        // `result` is copied into the continuation, since the refresh may finish after the client
        // has dropped the original.
        RunFollowUp(&ICloudScriptFollowUps::RefreshCompletedLevelsAndChapters, "RefreshCompletedLevelsAndChapters",
                    [result, gameMode, callback, onFailure] {
                      if (!IsResult(result)) {
                        Answer("CompleteLevel callback", callback, std::optional<std::vector<GameLevelReward>>());
                        return;
                      }
                      auto grouped = ReadResult<GroupedRewards>(result, onFailure);
                      if (!grouped) {
                        return;
                      }
                      // Only Dance Valley has a source of its own; the other modes count as story.
                      const ResourceSource source =
                          gameMode == GameMode::DanceValley ? ResourceSource::DanceValley : ResourceSource::Story;
                      // The shrunk list is the one that is logged and answered, so analytics and
                      // the caller work from the same entries.
                      auto levelRewards = Extensions::ShrinkGameLevelRewards(grouped->LevelRewards);
                      LogExperienceGainedEvent(FirstExperience(levelRewards));
                      LogItemsIncome(source, levelRewards);
                      Answer("CompleteLevel callback", callback,
                             std::optional<std::vector<GameLevelReward>>(levelRewards));
                      if (grouped->AdditionalRewards.empty()) {
                        return;
                      }
                      auto additional = Extensions::ShrinkGameLevelRewards(grouped->AdditionalRewards);
                      LogExperienceGainedEvent(FirstExperience(additional));
                      LogItemsIncome(source, additional);
                      std::vector<RewardData> rows;
                      for (const auto& reward : additional) {
                        std::string name;
                        std::string icon;
                        ItemsUtil::GetNameAndIconAddressable(reward.Id, name, icon);
                        rows.emplace_back(name, icon, reward.Amount);
                      }
                      // Looked up again, because this code runs after the refresh and the
                      // follow-ups may have been replaced since.
                      if (ICloudScriptFollowUps* followUps = State().followUps.get()) {
                        followUps->OpenReceivedItemsPopup("ACHIEVEMENTS_ITEMSRECEIVEDMESSAGE", rows);
                      } else {
                        CustomPlayFabLogger::LogWarning(
                            "No OpenReceivedItemsPopup follow-up is set; achievement rewards are not shown");
                      }
                    });
      },
      onFailure, [=] { CompleteLevel(levelId, rating, gameMode, achievements, callback, onFailure); });
}

// Unlike CompleteLevel it answers without waiting for a refresh, and a missing result counts as a
// failure. The merged list is marked with the SocialHub source before the callback gets it.
void Manager::FinishMultiplayerMatch(int ownerLevel, int playerPlace, int amountOfPlayers,
                                     std::function<void(const std::vector<GameLevelReward>&)> callback,
                                     Failure onFailure) {
  Execute(
      FINISH_MULTIPLAYER_MATCH,
      Json{{"OwnerLevel", ownerLevel}, {"PlayerPlace", playerPlace}, {"AmountOfPlayers", amountOfPlayers}},
      [callback, onFailure](const ExecuteCloudScriptResult& result) {
        OnCloudScriptExecuted(result);
        auto rewards = ReadResult<std::vector<GameLevelReward>>(result, onFailure);
        if (!rewards) {
          return;
        }
        auto merged = Extensions::ShrinkGameLevelRewards(*rewards);
        LogExperienceGainedEvent(FirstExperience(merged));
        LogItemsIncome(ResourceSource::SocialHub, merged);
        Answer("FinishMultiplayerMatch callback", callback, merged);
      },
      onFailure, [=] { FinishMultiplayerMatch(ownerLevel, playerPlace, amountOfPlayers, callback, onFailure); });
}

void Manager::StartMultiplayerMatch(std::function<void(bool)> callback, Failure onFailure) {
  BoolResult(
      START_MULTIPLAYER_MATCH, std::nullopt, callback, onFailure, [=] { StartMultiplayerMatch(callback, onFailure); },
      false);
}

// A missing answer is a failure here, not a "no", so the caller can tell the two apart.
void Manager::CheckIfHasEnergyForMultiplayer(std::function<void(bool)> callback, Failure onFailure) {
  BoolResult(
      CHECK_IF_HAS_ENERGY_FOR_MULTIPLAYER, std::nullopt, callback, onFailure,
      [=] { CheckIfHasEnergyForMultiplayer(callback, onFailure); }, false);
}

// Has three ways out: no result runs onCallbackNull, an ISO date-time runs `callback`, and any
// other text is a failure. For example, a JSON null ends in onCallbackNull and the text "soon" in
// onFailure.
void Manager::GetBattleCooldown(std::function<void(TimePoint)> callback, Done onCallbackNull, Failure onFailure) {
  Execute(
      GET_BATTLE_COOLDOWN, std::nullopt,
      [callback, onCallbackNull, onFailure](const ExecuteCloudScriptResult& result) {
        OnCloudScriptExecuted(result);
        if (!IsResult(result)) {
          Answer("GetBattleCooldown callback", onCallbackNull);
          return;
        }
        const auto time = engine::DateTimeText::ParseIso(ResultText(result));
        if (!time) {
          CustomPlayFabLogger::LogError("Battle cooldown " + ResultText(result) + " is not a date-time");
          Fail(onFailure, LocalError(result.FunctionName, "The cooldown is not a date-time"));
          return;
        }
        Answer("GetBattleCooldown callback", callback, *time);
      },
      onFailure, [=] { GetBattleCooldown(callback, onCallbackNull, onFailure); });
}

// Does not use BoolResult, because that sends a missing result to onFailure; here onFailure is
// left for requests that fail.
void Manager::TryRestoreHP(std::function<void(bool)> callback, Failure onFailure) {
  Execute(
      TRY_RESTORE_HP, std::nullopt,
      [callback](const ExecuteCloudScriptResult& result) {
        OnCloudScriptExecuted(result);
        // No result: nothing was restored; the popup still hears so.
        Answer("TryRestoreHP callback", callback, IsResult(result) && StringExtensions::ToBool(ResultText(result)));
      },
      onFailure, [=] { TryRestoreHP(callback, onFailure); });
}

void Manager::ConsumeItems(std::vector<ItemIdAndAmount> items, Done callback, Failure onFailure) {
  Simple(CONSUME_ITEMS, ItemsJson(items), callback, onFailure, [=] { ConsumeItems(items, callback, onFailure); });
}

// --- Progress, quests and rewards ------------------------------------------------------------

void Manager::UnlockDanceValleyChapter(int chapterId,
                                       std::function<void(const UnlockDanceValleyChapterResult&)> callback,
                                       Failure onFailure) {
  Execute(
      UNLOCK_DANCEVALLEY_CHAPTER, Json(chapterId),
      [chapterId, callback, onFailure](const ExecuteCloudScriptResult& result) {
        OnCloudScriptExecuted(result);
        auto record = ReadResult<UnlockDanceValleyChapterResult>(result, onFailure);
        if (!record) {
          return;
        }
        // A refusal needs no reload, so it is answered at once, without the refresh or the
        // analytics event.
        if (!record->CouldUnlock) {
          Answer("UnlockDanceValleyChapter callback", callback, *record);
          return;
        }
        // Copied so that the continuation owns its record; the refresh may end after this handler
        // has returned.
        const UnlockDanceValleyChapterResult unlocked = *record;
        RunFollowUp(&ICloudScriptFollowUps::RefreshUnlockedDanceValleyChapters, "RefreshUnlockedDanceValleyChapters",
                    [unlocked, callback] { Answer("UnlockDanceValleyChapter callback", callback, unlocked); });
        // The chapter is searched only for its name in the analytics event. That event does not
        // wait for the refresh, and the caller's answer does not depend on the chapter being
        // found.
        const Chapter* chapter = nullptr;
        for (const auto& candidate : LevelsDatabase::DanceValleyChapters()) {
          if (candidate.Id == chapterId) {
            chapter = &candidate;
            break;
          }
        }
        if (chapter == nullptr) {
          CustomPlayFabLogger::LogWarning("Chapter " + std::to_string(chapterId) +
                                          " is no Dance Valley chapter; its unlock is not reported");
          return;
        }
        Analytics::ContentUnlockedAnalyticsEvent(Analytics::ContentType::Chapter, chapter->Name).Send();
      },
      onFailure, [=] { UnlockDanceValleyChapter(chapterId, callback, onFailure); });
}

// Wraps the caller's callback so that the quest events are logged first, and only once the server
// has answered. The wrapper goes through SendCompleteQuests, which reuses it for a replay.
void Manager::CompleteQuests(std::vector<int> questIds, Done callback, Failure onFailure) {
  // The capture copies questIds here, before the call below moves the original away.
  auto granted = [questIds, callback = std::move(callback)] {
    LogQuestsEvents(questIds);
    if (callback) {
      callback();
    }
  };
  SendCompleteQuests(std::move(questIds), std::move(granted), std::move(onFailure));
}

// CanRefresh from the server alone decides on ResetDailyQuests, while FindQuestsForMainDailyQuest
// gets true if either CanRefresh or the caller's flag is set. With CanRefresh false and the flag
// true there is no reset, but the search still receives true.
void Manager::TryRefreshDailyQuests(bool forceRefreshVisibleDailies, Done callback, Failure onFailure) {
  Execute(
      TRY_REFRESH_DAILY_QUESTS, std::nullopt,
      [forceRefreshVisibleDailies, callback, onFailure](const ExecuteCloudScriptResult& result) {
        // Read before the usual logging, unlike in the other handlers, so both branches call
        // OnCloudScriptExecuted themselves, once each.
        auto record = ReadResult<RefreshDailyQuestsResult>(result, onFailure);
        if (!record) {
          OnCloudScriptExecuted(result);
          return;
        }
        if (auto quests = Common::Container::ContainerManager::Find<QuestsManager>()) {
          if (record->CanRefresh) {
            quests->ResetDailyQuests();
          }
          if (const auto& progress = quests->GetQuestsProgressData()) {
            progress->FindQuestsForMainDailyQuest(record->CanRefresh || forceRefreshVisibleDailies);
          }
        } else {
          CustomPlayFabLogger::LogWarning("No quests manager is registered; the daily quests are not refreshed");
        }
        // Schedules the next check at the date the server gave, also when no quests manager was
        // found. The scheduled call has no callback and does not set the force flag.
        GlobalTimer::RegisterEvent(GlobalTimerEventType::RefreshDailyQuests, record->NextRefreshDate,
                                   [] { TryRefreshDailyQuests(false, nullptr); });
        OnCloudScriptExecuted(result);
        Answer("TryRefreshDailyQuests callback", callback);
      },
      onFailure, [=] { TryRefreshDailyQuests(forceRefreshVisibleDailies, callback, onFailure); });
}

void Manager::CheckIfCanHaveDailyReward(std::function<void(const DailyRewardCheckData&)> callback, Failure onFailure) {
  Execute(
      CHECK_IF_CAN_HAVE_DAILY_REWARD, std::nullopt,
      [callback, onFailure](const ExecuteCloudScriptResult& result) {
        OnCloudScriptExecuted(result);
        if (!IsResult(result)) {
          // No check came back: no reward can be had now, and the caller still hears it.
          Answer("CheckIfCanHaveDailyReward callback", callback, DailyRewardCheckData{});
          return;
        }
        if (auto record = ReadResult<DailyRewardCheckData>(result, onFailure)) {
          Answer("CheckIfCanHaveDailyReward callback", callback, *record);
        }
      },
      onFailure, [=] { CheckIfCanHaveDailyReward(callback, onFailure); });
}

// The reward is optional: a record without one is still answered with whatever else it holds, but
// logs no income.
void Manager::TryGetDailyReward(std::function<void(const DailyRewardAndStreakData&)> callback, Failure onFailure) {
  Execute(
      TRY_GET_DAILY_REWARD, std::nullopt,
      [callback, onFailure](const ExecuteCloudScriptResult& result) {
        OnCloudScriptExecuted(result);
        if (!IsResult(result)) {
          Answer("TryGetDailyReward callback", callback, DailyRewardAndStreakData{});
          return;
        }
        auto record = ReadResult<DailyRewardAndStreakData>(result, onFailure);
        if (!record) {
          return;
        }
        if (record->Reward) {
          // LogItemsIncome takes a vector and marks the source in it, so a one-entry copy is made;
          // the record's own reward is marked separately afterwards, since the copy is thrown
          // away.
          std::vector<GameLevelReward> rewards{*record->Reward};
          LogItemsIncome(ResourceSource::DailyReward, rewards);
          record->Reward->SetSource(ResourceSource::DailyReward);
        }
        Answer("TryGetDailyReward callback", callback, *record);
      },
      onFailure, [=] { TryGetDailyReward(callback, onFailure); });
}

void Manager::SetZeroTracker(Done callback, Failure onFailure) {
  // The value is not read, and an empty answer still answers the caller.
  Simple(SET_ZERO_TRACKER, std::nullopt, callback, onFailure, [=] { SetZeroTracker(callback, onFailure); });
}

// Refreshes the inventory first, then reads and answers, so the callback runs once the follow-up
// is done or skipped. The refresh is started even when the result turns out to be missing.
void Manager::TryGetTimedReward(std::function<void(const TimedRewardResult&)> callback, Failure onFailure) {
  Execute(
      TRY_GET_TIMED_REWARD, std::nullopt,
      [callback, onFailure](const ExecuteCloudScriptResult& result) {
        OnCloudScriptExecuted(result);
        RunFollowUp(&ICloudScriptFollowUps::RefreshInventoryAndCurrencies, "RefreshInventoryAndCurrencies",
                    [result, callback, onFailure] {
                      auto record = ReadResult<TimedRewardResult>(result, onFailure);
                      if (!record) {
                        return;
                      }
                      TimedRewardResults::ShrinkRewards(*record);
                      LogItemsIncome(ResourceSource::TimedReward, record->Rewards);
                      Answer("TryGetTimedReward callback", callback, *record);
                    });
      },
      onFailure, [=] { TryGetTimedReward(callback, onFailure); });
}

// --- Dancers, staff and the player document --------------------------------------------------

void Manager::RaiseCharacterExperienceLevel(std::string characterInstanceId, std::vector<ItemIdAndAmount> trainDrinks,
                                            std::function<void(bool)> callback, Failure onFailure) {
  RaiseExperienceLevel(RAISE_CHARACTER_EXPERIENCE_LEVEL, std::move(characterInstanceId), std::move(trainDrinks),
                       std::move(callback), std::move(onFailure));
}

void Manager::RaisePersonnelExperienceLevel(std::string personnelInstanceId, std::vector<ItemIdAndAmount> trainDrinks,
                                            std::function<void(bool)> callback, Failure onFailure) {
  RaiseExperienceLevel(RAISE_PERSONNEL_EXPERIENCE_LEVEL, std::move(personnelInstanceId), std::move(trainDrinks),
                       std::move(callback), std::move(onFailure));
}

void Manager::RaiseCharacterAbilityLevel(std::string characterInstanceId, std::vector<ItemIdAndAmount> trainDrinks,
                                         std::function<void(bool)> callback, Failure onFailure) {
  BoolResult(
      RAISE_CHARACTER_ABILITY_LEVEL,
      Json{{"CharacterId", characterInstanceId}, {"TrainDrinks", ItemsJson(trainDrinks)}}, callback, onFailure,
      [=] { RaiseCharacterAbilityLevel(characterInstanceId, trainDrinks, callback, onFailure); }, true);
}

// Answers with a full record instead of a bool. The raw text is logged before it is read, so it is
// in the log even when reading fails.
void Manager::RaiseCharacterQualification(std::string characterInstanceId, std::vector<ItemIdAndAmount> shards,
                                          std::function<void(const RaiseCharacterQualificationResult&)> callback,
                                          Failure onFailure) {
  Execute(
      RAISE_CHARACTER_QUALIFICATION, Json{{"CharacterId", characterInstanceId}, {"Shards", ItemsJson(shards)}},
      [callback, onFailure](const ExecuteCloudScriptResult& result) {
        engine::Debug::Log(ResultText(result));
        OnCloudScriptExecuted(result);
        if (auto record = ReadResult<RaiseCharacterQualificationResult>(result, onFailure)) {
          Answer("RaiseCharacterQualification callback", callback, *record);
        }
      },
      onFailure, [=] { RaiseCharacterQualification(characterInstanceId, shards, callback, onFailure); });
}

void Manager::RemoveCharacter(std::string characterInstanceId, Done callback, Failure onFailure) {
  Simple(REMOVE_CHARACTER, Json{{"CharacterInstanceId", characterInstanceId}}, callback, onFailure,
         [=] { RemoveCharacter(characterInstanceId, callback, onFailure); });
}

void Manager::SaveCharacterEquipment(std::shared_ptr<Character> character, Done callback, Failure onFailure) {
  // The argument is built from the dancer, so a null one must stop here before it is dereferenced.
  if (character == nullptr) {
    CustomPlayFabLogger::LogError("SaveCharacterEquipment without a dancer; nothing is saved");
    Fail(onFailure, LocalError(SAVE_CHARACTER_EQUIPMENT, "No dancer"));
    return;
  }
  // The replay keeps the dancer itself, not the argument, so a repeated save sends the equipment
  // worn at that moment.
  Simple(SAVE_CHARACTER_EQUIPMENT,
         Json{{"CharacterInstanceId", character->InstanceId}, {"Equipment", character->CurrentEquipment}}, callback,
         onFailure, [=] { SaveCharacterEquipment(character, callback, onFailure); });
}

// Takes the finished argument as it is. The replay stores a copy of that JSON, so a repeated save
// sends the same data as the first attempt, even if the game state has changed since.
void Manager::SaveDataToFirebase(Json parameter, Done callback, Failure onFailure) {
  Simple(SAVE_DATA_TO_FIREBASE, parameter, callback, onFailure,
         [=] { SaveDataToFirebase(parameter, callback, onFailure); });
}

void Manager::SavePersonnel(const std::vector<std::shared_ptr<PersonnelSaveData>>& personnel, Done callback,
                            Failure onFailure) {
  // The list is serialised at once and placed under ParameterJson, so later changes to the staff
  // objects do not reach this save. UserSubUrl sets it apart from the dancers' save, which uses
  // the same function.
  SaveDataToFirebase(
      Json{{"UserSubUrl", "Personnel"},
           {"ParameterJson", JsonSerializer::Serialize(personnel, Common::Serialization::JsonFormat::Compressed)}},
      std::move(callback), std::move(onFailure));
}

void Manager::SaveCharactersUserData(const std::vector<CharacterSaveData>& characters, Done callback,
                                     Failure onFailure) {
  SaveDataToFirebase(
      Json{{"UserSubUrl", "PlayerCharacters"},
           {"ParameterJson", JsonSerializer::Serialize(characters, Common::Serialization::JsonFormat::Compressed)}},
      std::move(callback), std::move(onFailure));
}

void Manager::RemoveAllCharactersItems(Done callback, Failure onFailure) {
  Simple(REMOVE_ALL_CHARACTERS_ITEMS, std::nullopt, callback, onFailure,
         [=] { RemoveAllCharactersItems(callback, onFailure); });
}

void Manager::RemoveAllPersonnelItems(Done callback, Failure onFailure) {
  Simple(REMOVE_ALL_PERSONNEL_ITEMS, std::nullopt, callback, onFailure,
         [=] { RemoveAllPersonnelItems(callback, onFailure); });
}

Manager::Request Manager::GetPlayerDataFromFireBase(std::function<void(const FireBasePlayerData&)> onCallback,
                                                    Failure onFailure) {
  // A missing result gives an empty record, not a failure. The returned handle belongs to the
  // first attempt: a replay makes a new request whose handle is dropped.
  return Execute(
      GET_FIREBASE_PLAYER_DATA, std::nullopt,
      [onCallback, onFailure](const ExecuteCloudScriptResult& result) {
        OnCloudScriptExecuted(result);
        if (!IsResult(result)) {
          Answer("GetPlayerDataFromFireBase callback", onCallback, FireBasePlayerData{});
          return;
        }
        if (auto record = ReadResult<FireBasePlayerData>(result, onFailure)) {
          Answer("GetPlayerDataFromFireBase callback", onCallback, *record);
        }
      },
      onFailure, [=] { GetPlayerDataFromFireBase(onCallback, onFailure); });
}

Manager::Request Manager::GetAllPlayerCharacters(std::string playerPlayFabId,
                                                 std::function<void(const std::vector<CharacterSaveData>&)> onCallback,
                                                 Failure onFailure) {
  // An answer without a result gives an empty list, so the caller cannot tell it from a player
  // with no characters.
  return Execute(
      GET_ALL_PLAYER_CHARACTERS, Json{{"PlayerPlayFabId", playerPlayFabId}},
      [onCallback, onFailure](const ExecuteCloudScriptResult& result) {
        OnCloudScriptExecuted(result);
        if (!IsResult(result)) {
          Answer("GetAllPlayerCharacters callback", onCallback, std::vector<CharacterSaveData>{});
          return;
        }
        if (auto records = ReadResult<std::vector<CharacterSaveData>>(result, onFailure)) {
          Answer("GetAllPlayerCharacters callback", onCallback, *records);
        }
      },
      onFailure, [=] { GetAllPlayerCharacters(playerPlayFabId, onCallback, onFailure); });
}

void Manager::GrantDefaultCharacters(Done callback, Failure onFailure) {
  Simple(GRANT_DEFAULT_CHARACTERS, std::nullopt, callback, onFailure,
         [=] { GrantDefaultCharacters(callback, onFailure); });
}

void Manager::GetCharacterLevelingTable(std::function<void(const LevelingTable&)> callback, Failure onFailure) {
  // Works in two steps: the rows come from the cloud script, the settings from the follow-up. The
  // lambda handed to GetLevelingTable joins them, so onFailure covers the first step only.
  GetLevelingTable(
      GET_CHARACTER_LEVELING_DATA,
      [callback](const LevelingTable& table) {
        WithLevelingSettings(&ICloudScriptFollowUps::GetCharacterLevelingDataSettings,
                             "GetCharacterLevelingDataSettings", table, callback);
      },
      std::move(onFailure));
}

void Manager::GetPersonnelLevelingTable(std::function<void(const LevelingTable&)> callback, Failure onFailure) {
  // Follows GetCharacterLevelingTable with the staff function and the staff settings; the two
  // belong together, or staff rows would get dancer settings.
  GetLevelingTable(
      GET_PERSONNEL_LEVELING_DATA,
      [callback](const LevelingTable& table) {
        WithLevelingSettings(&ICloudScriptFollowUps::GetPersonnelLevelingDataSettings,
                             "GetPersonnelLevelingDataSettings", table, callback);
      },
      std::move(onFailure));
}

// --- Start-up and settings -------------------------------------------------------------------

void Manager::GetRandomResultTables(std::vector<std::string> tablesIds,
                                    std::function<void(const std::vector<RandomResultTableListing>&)> callback,
                                    Failure onFailure) {
  RecordResult<std::vector<RandomResultTableListing>>(REFRESH_RANDOM_RESULT_TABLES, Json(tablesIds), callback,
                                                      onFailure,
                                                      [=] { GetRandomResultTables(tablesIds, callback, onFailure); });
}

void Manager::RefreshDownloadSettings(Done callback, Failure onFailure) {
  // Sends the current download mode as its number, so the enumerator values are part of the
  // agreement with the server function.
  Execute(
      REFRESH_DOWNLOAD_SETTINGS, Json(static_cast<int>(Application::ApplicationManager::GetDownloadMode())),
      [callback, onFailure](const ExecuteCloudScriptResult& result) {
        OnCloudScriptExecuted(result);
        auto settings = ReadResult<DownloadLevelsSettings>(result, onFailure);
        if (!settings) {
          return;
        }
        // Without a manager the settings are dropped with a warning, yet the callback still runs,
        // so whatever waits for it goes on.
        if (auto manager = Common::Container::ContainerManager::Find<Application::ApplicationManager>()) {
          manager->SetDownloadLevelsSettings(*settings);
        } else {
          CustomPlayFabLogger::LogWarning("No application manager is registered; the download settings are not kept");
        }
        Answer("RefreshDownloadSettings callback", callback);
      },
      onFailure, [=] { RefreshDownloadSettings(callback, onFailure); });
}

void Manager::GenerateSessionId(Done callback, Failure onFailure) {
  Simple(GENERATE_SESSION_ID, std::nullopt, callback, onFailure, [=] { GenerateSessionId(callback, onFailure); });
}

void Manager::LogEvent(const std::string& eventName, const std::string& appVersion, bool isDeveloper,
                       const Json& eventData) {
  // Events leave the game only when a manager is registered, its settings enable analytics and the
  // download mode is Release. The null check comes first, since the settings are read through the
  // manager.
  const auto manager = Common::Container::ContainerManager::Find<Application::ApplicationManager>();
  if (manager == nullptr || !manager->GetApplicationSettings().AnalyticsEnabled ||
      Application::ApplicationManager::GetDownloadMode() != DownloadMode::Release) {
    return;
  }
  // Not registered for replay: a lost event is not sent again.
  Execute(
      LOG_EVENT,
      Json{{"Type", eventName}, {"AppVersion", appVersion}, {"IsDeveloper", isDeveloper}, {"EventData", eventData}},
      [](const ExecuteCloudScriptResult& result) { OnCloudScriptExecuted(result); }, nullptr, nullptr);
}

// --- Friends and room invites ----------------------------------------------------------------

void Manager::SendFriendRequest(std::string friendPlayFabId, Done callback,
                                std::function<void(const FriendRequestResult&)> errorCallback, Failure onFailure) {
  // Has three exits: a failed call or unreadable result runs onFailure, a record with an Error
  // runs errorCallback, and a record without one refreshes the friends list and then runs
  // `callback`.
  Execute(
      SEND_FRIEND_REQUEST, Json{{"FriendPlayFabId", friendPlayFabId}},
      [callback, errorCallback, onFailure](const ExecuteCloudScriptResult& result) {
        OnCloudScriptExecuted(result);
        auto record = ReadResult<FriendRequestResult>(result, onFailure);
        if (!record) {
          return;
        }
        engine::Debug::LogWarning(record->ToString());
        if (record->Error == nullptr) {
          RunFollowUp(&ICloudScriptFollowUps::RefreshFriendsList, "RefreshFriendsList",
                      [callback] { Answer("SendFriendRequest callback", callback); });
        } else {
          Answer("SendFriendRequest error callback", errorCallback, *record);
        }
      },
      onFailure,
      // The replay keeps the error callback: a refusal after reconnecting is still shown.
      [=] { SendFriendRequest(friendPlayFabId, callback, errorCallback, onFailure); });
}

void Manager::AcceptFriendRequest(std::string friendPlayFabId, Done callback, Failure onFailure) {
  // The result's value is not read. `callback` waits for the friends list refresh, so it follows
  // the reload when follow-ups are set.
  Execute(
      ACCEPT_FRIEND_REQUEST, Json{{"FriendPlayFabId", friendPlayFabId}},
      [callback](const ExecuteCloudScriptResult& result) {
        OnCloudScriptExecuted(result);
        RunFollowUp(&ICloudScriptFollowUps::RefreshFriendsList, "RefreshFriendsList",
                    [callback] { Answer("AcceptFriendRequest callback", callback); });
      },
      onFailure, [=] { AcceptFriendRequest(friendPlayFabId, callback, onFailure); });
}

void Manager::RejectFriendRequest(std::string friendPlayFabId, Done callback, Failure onFailure) {
  Execute(
      REJECT_FRIEND_REQUEST, Json{{"FriendPlayFabId", friendPlayFabId}},
      [callback](const ExecuteCloudScriptResult& result) {
        OnCloudScriptExecuted(result);
        RunFollowUp(&ICloudScriptFollowUps::RefreshFriendsList, "RefreshFriendsList",
                    [callback] { Answer("RejectFriendRequest callback", callback); });
      },
      onFailure, [=] { RejectFriendRequest(friendPlayFabId, callback, onFailure); });
}

void Manager::TryRefreshFriendsCharacterUsage(std::function<void(const RefreshFriendsCharacterUsageResult&)> callback,
                                              Failure onFailure) {
  Execute(
      TRY_REFRESH_FRIENDS_CHARACTER_USAGE, std::nullopt,
      [callback, onFailure](const ExecuteCloudScriptResult& result) {
        OnCloudScriptExecuted(result);
        auto record = ReadResult<RefreshFriendsCharacterUsageResult>(result, onFailure);
        if (!record) {
          return;
        }
        // The timer keeps a copy of `callback`, so it runs again after later checks, and whatever
        // it captures must live that long. onFailure is not passed on to those calls.
        GlobalTimer::RegisterEvent(GlobalTimerEventType::RefreshFriendsCharacterUsage, record->NextRefreshTime,
                                   [callback] { TryRefreshFriendsCharacterUsage(callback); });
        // The list is cleared only when the server reports a refresh, so a check that comes too
        // early leaves it as it is.
        if (record->WasRefreshed) {
          const auto manager = Common::Container::ContainerManager::Find<Application::ApplicationManager>();
          const auto account = manager ? manager->PlayerAccountAs<PlayerAccount>() : nullptr;
          if (account) {
            account->SetAskedForHelpFriends({});
          } else {
            CustomPlayFabLogger::LogWarning("No player account; the friends asked for help are not cleared");
          }
        }
        Answer("TryRefreshFriendsCharacterUsage callback", callback, *record);
      },
      onFailure, [=] { TryRefreshFriendsCharacterUsage(callback, onFailure); });
}

void Manager::SendInviteRequest(std::string friendPlayFabId, std::optional<std::string> roomId, Done callback,
                                Failure errorCallback) {
  // "Room" is present in the argument even without a room and is then null, so the function gets
  // the same two fields each time.
  Json argument{{"FriendPlayFabId", friendPlayFabId}, {"Room", nullptr}};
  if (roomId) {
    argument["Room"] = *roomId;
  }
  Execute(
      SEND_INVITE_REQUEST, argument,
      [friendPlayFabId, callback](const ExecuteCloudScriptResult& result) {
        OnCloudScriptExecuted(result);
        // The friend is remembered only after the function has answered and before `callback`
        // runs; a failed request is not remembered.
        if (ICloudScriptFollowUps* followUps = State().followUps.get()) {
          followUps->RememberInvitedFriend(friendPlayFabId);
        }
        Answer("SendInviteRequest callback", callback);
      },
      errorCallback, [=] { SendInviteRequest(friendPlayFabId, roomId, callback, errorCallback); });
}

void Manager::GetAllInvites(std::function<void(const std::vector<Json>&)> callback, Failure errorCallback) {
  // Invites are passed on as raw JSON elements, so reading their layout is left to the caller.
  RecordResult<std::vector<Json>>(GET_ALL_INVITES, std::nullopt, callback, errorCallback,
                                  [=] { GetAllInvites(callback, errorCallback); });
}

void Manager::DeleteRoomInvite(std::string friendPlayFabId, Done callback, Failure errorCallback) {
  Simple(DELETE_INVITE, Json{{"FriendPlayFabId", friendPlayFabId}}, callback, errorCallback,
         [=] { DeleteRoomInvite(friendPlayFabId, callback, errorCallback); });
}

void Manager::ExpireRoomInvite(std::string friendPlayFabId, Done callback, Failure errorCallback) {
  // Takes the same argument as DeleteRoomInvite and differs from it only in the function called.
  Simple(EXPIRE_INVITE, Json{{"FriendPlayFabId", friendPlayFabId}}, callback, errorCallback,
         [=] { ExpireRoomInvite(friendPlayFabId, callback, errorCallback); });
}

// --- Debug panel -----------------------------------------------------------------------------

void Manager::UnlockAllCharacters(Done callback, Failure onFailure) {
  // The three unlock calls answer without starting a refresh, so data already loaded in the game
  // is not reloaded by them.
  Simple(UNLOCK_ALL_CHARACTERS, std::nullopt, callback, onFailure, [=] { UnlockAllCharacters(callback, onFailure); });
}

void Manager::UnlockAllTrainers(Done callback, Failure onFailure) {
  Simple(UNLOCK_ALL_TRAINERS, std::nullopt, callback, onFailure, [=] { UnlockAllTrainers(callback, onFailure); });
}

void Manager::UnlockAllLevels(Done callback, Failure onFailure) {
  Simple(UNLOCK_ALL_LEVELS, std::nullopt, callback, onFailure, [=] { UnlockAllLevels(callback, onFailure); });
}

Manager::Request Manager::Cheats_ChangeResources(std::string currencyId, int amount, bool increase, Done onCallback,
                                                 Failure onFailure) {
  // Refreshes inventory and currencies before onCallback, so a panel can show the new amount at
  // once. The amount is sent as given and the direction travels apart from it in "Increase": a
  // call with 50 and false sends Amount 50 and Increase false, not -50.
  return Execute(
      ADD_RESOURCES, Json{{"CurrencyId", currencyId}, {"Amount", amount}, {"Increase", increase}},
      [onCallback](const ExecuteCloudScriptResult& result) {
        OnCloudScriptExecuted(result);
        RunFollowUp(&ICloudScriptFollowUps::RefreshInventoryAndCurrencies, "RefreshInventoryAndCurrencies",
                    [onCallback] { Answer("Cheats_ChangeResources callback", onCallback); });
      },
      onFailure, [=] { Cheats_ChangeResources(currencyId, amount, increase, onCallback, onFailure); });
}

} // namespace Marivel
