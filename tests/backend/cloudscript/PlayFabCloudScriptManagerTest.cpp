/*
 * Exercises the static calls of PlayFabCloudScriptManager against a scripted server: what is put
 * into a request, how an answer is read, and which callback hears of it. The shared fixture
 * collects analytics events and failure texts, so a test can prove what did not happen as well as
 * what did. A test scripts the answers and sets follow-ups first, then makes its calls, and checks
 * the results after RunFrames. Several tests let one send fail and then reconnect, to show that a
 * replay does not repeat effects the caller or analytics has already seen.
 */
#include "backend/cloudscript/PlayFabCloudScriptManager.h"

#include "tests/backend/cloudscript/FollowUpsFake.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTimeText.h"
#include "foundation/analytics/AnalyticsEventType.h"
#include "foundation/analytics/AnalyticsSenderEvents.h"
#include "foundation/analytics/GameEvents.h"
#include "foundation/events/EventHolder.h"
#include "foundation/timer/GlobalTimer.h"
#include "progression/quests/QuestModel.h"
#include "progression/quests/QuestsDatabase.h"
#include "tests/backend/requests/BackendTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Marivel;
using backendtest::RunFrames;
using Manager = PlayFabCloudScriptManager;
using Analytics::AnalyticsEventType;
using Analytics::AnalyticsSenderEvents;
using Json = Common::Serialization::Json;
using platform::playfab::CloudScriptRevisionOption;
using platform::playfab::ExecuteCloudScriptResult;
using platform::playfab::PlayFabError;
using platform::playfab::PlayFabErrorCode;

// Keeps the two listener arguments the tests look at; the text and the flag sent with them are
// dropped.
struct SentEvent {
  AnalyticsEventType type;
  Json data;
};

// Listens for analytics for the length of a test. The listener and the failure callbacks write
// into members through this, so they may run only while the fixture lives.
class PlayFabCloudScriptManagerTest : public testing::Test {
protected:
  void SetUp() override {
    Common::EventsSystem::EventHolder<AnalyticsSenderEvents>::Dispatcher()
        .AddListener<AnalyticsEventType, std::string, bool, Json>(
            AnalyticsSenderEvents::SendEvent,
            [this](AnalyticsEventType type, const std::string&, bool, const Json& data) {
              events.push_back({type, data});
            });
  }
  int CountEvents(AnalyticsEventType type) const {
    int count = 0;
    for (const auto& e : events) count += e.type == type ? 1 : 0;
    return count;
  }

  backendtest::ScriptedBackend backend;
  std::vector<SentEvent> events;
  std::vector<std::string> failures;
  // Keeps the message alone, so a refusal shows up as "refused" and the list's size tells how many
  // calls failed.
  Manager::Failure Failed() {
    return [this](const PlayFabError& error) { failures.push_back(error.ErrorMessage); };
  }
};

TEST_F(PlayFabCloudScriptManagerTest, RevisionFieldsTravelOnlyOnceInitialized) {
  Manager::GenerateSessionId(nullptr);
  Manager::Initialize(CloudScriptRevisionOption::Specific, 7);
  // Both calls are made before RunFrames, yet only this one carries the revision, so the fields
  // are settled when a call is made and not when its answer arrives.
  Manager::GenerateSessionId(nullptr);
  RunFrames();
  ASSERT_EQ(backend.sent.bodies.size(), 2u);
  const auto& before = backend.sent.bodies[0];
  EXPECT_FALSE(before.contains("RevisionSelection"));
  EXPECT_FALSE(before.contains("SpecificRevision"));
  // A function without arguments leaves the key out altogether instead of sending null.
  EXPECT_FALSE(before.contains("FunctionParameter"));
  EXPECT_EQ(before["GeneratePlayStreamEvent"], true);
  const auto& after = backend.sent.bodies[1];
  EXPECT_EQ(after["RevisionSelection"], "Specific");
  EXPECT_EQ(after["SpecificRevision"], 7);
}

TEST_F(PlayFabCloudScriptManagerTest, ScriptErrorIsLoggedBeforeTheScriptLinesAndTheExecutedLine) {
  // The script itself fails while the request succeeds: no result, an error with its stack text,
  // and two lines the script logged.
  backend.server->Script("setZeroTracker", std::nullopt,
                         platform::playfab::ScriptExecutionError{"TypeError", "boom", "at 1"},
                         {"line one", "line two"});
  int answers = 0;
  engine::LogCapture log;
  Manager::SetZeroTracker([&answers] { ++answers; });
  RunFrames();
  std::vector<std::string> texts;
  for (const auto& entry : log.Entries()) texts.push_back(entry.text);
  // Comparing the whole list fixes the order and also rules out further log lines during the call.
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Error while executing cloudscript <b>setZeroTracker</b> function: TypeError boom at 1",
                       "line one", "line two", "[PlayFab] Cloud script <b>setZeroTracker</b> executed"}));
  // The function returned nothing; the caller is answered all the same.
  EXPECT_EQ(answers, 1);
}

TEST_F(PlayFabCloudScriptManagerTest, IsResultTreatsOnlyAbsentAndNullTextAsNoResult) {
  struct Case {
    std::optional<nlohmann::json> result;
    bool expected;
  };
  // The text "NuLL" counts as no result, so the comparison ignores case. Zero, false and an empty
  // object are real answers and must not be mistaken for a missing one.
  const Case cases[] = {{std::nullopt, false},     {nlohmann::json(nullptr), false}, {nlohmann::json("NuLL"), false},
                        {nlohmann::json(0), true}, {nlohmann::json(false), true},    {nlohmann::json::object(), true}};
  for (const auto& c : cases) {
    ExecuteCloudScriptResult result;
    result.FunctionResult = c.result;
    // The case is printed on failure; an absent result is tested first because there is nothing to
    // dump.
    EXPECT_EQ(Manager::IsResult(result), c.expected) << (c.result ? c.result->dump() : "absent");
  }
}

TEST_F(PlayFabCloudScriptManagerTest, FunctionsWithoutAResultStillAnswerTheirCaller) {
  // For these functions a missing result is a normal outcome: the caller gets false, an empty
  // value or an empty list, and the failure path is not used.
  for (const char* name : {"tryRestoreHP", "checkIfCanHaveDailyReward", "tryGetDailyReward", "setZeroTracker",
                           "getFireBasePlayerData", "getAllPlayerCharacters", "completeLevel"}) {
    backend.server->Script(name, std::nullopt);
  }
  std::vector<std::string> answers;
  Manager::TryRestoreHP([&](bool restored) { answers.push_back(restored ? "hp restored" : "hp not restored"); });
  Manager::CheckIfCanHaveDailyReward(
      [&](const DailyRewardCheckData& data) { answers.push_back(data.CanHaveReward ? "reward" : "no reward"); });
  Manager::TryGetDailyReward(
      [&](const DailyRewardAndStreakData& data) { answers.push_back(data.Reward ? "daily" : "no daily"); });
  Manager::SetZeroTracker([&] { answers.push_back("tracker"); });
  Manager::GetPlayerDataFromFireBase([&](const FireBasePlayerData& data) {
    // Adding both sizes gives 0 only when characters and personnel are both empty.
    answers.push_back("document " + std::to_string(data.PlayerCharacters.size() + data.Personnel.size()));
  });
  Manager::GetAllPlayerCharacters(
      "friend", [&](const auto& list) { answers.push_back("dancers " + std::to_string(list.size())); });
  auto followUps = std::make_shared<backendtest::FollowUpsFake>();
  // The level refresh runs even though completeLevel returned nothing, and it must come before the
  // caller hears "no rewards".
  followUps->refreshCompletedLevelsAndChapters = [&](Marivel::ICloudScriptFollowUps::Done done) {
    answers.push_back("levels refreshed");
    done();
  };
  Manager::SetFollowUps(followUps);
  Manager::CompleteLevel(0, RatingLetters::A, GameMode::Story, {},
                         [&](const auto& rewards) { answers.push_back(rewards ? "rewards" : "no rewards"); });
  RunFrames();
  EXPECT_EQ(answers, (std::vector<std::string>{"hp not restored", "no reward", "no daily", "tracker", "document 0",
                                               "dancers 0", "levels refreshed", "no rewards"}));
  // Defaults handed to the callers must not be reported as income.
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(failures.empty());
}

TEST_F(PlayFabCloudScriptManagerTest, RefusedOrUnreadableAnswersGoToTheFailureCallbackOnly) {
  // Three different ways to fail: the server refuses, the result is a text where a record is
  // needed, and the result is missing where one is required.
  backend.server->Refuse("startStoryLevelTest", PlayFabErrorCode::InvalidParams);
  backend.server->Script("unlockDanceValleyChapter", nlohmann::json("not a record"));
  backend.server->Script("refreshDownloadSettings", std::nullopt);
  int answers = 0;
  engine::LogCapture log;
  Manager::StartStoryLevel(
      3, "", [&](const StartLevelResult&) { ++answers; }, Failed());
  Manager::UnlockDanceValleyChapter(
      2, [&](const UnlockDanceValleyChapterResult&) { ++answers; }, Failed());
  Manager::RefreshDownloadSettings([&] { ++answers; }, Failed());
  RunFrames();
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(failures.size(), 3u);
  EXPECT_TRUE(backendtest::HasLine(log, engine::LogLevel::Error, "failed to execute."));
  EXPECT_TRUE(backendtest::HasLine(log, engine::LogLevel::Error,
                                   "unlockDanceValleyChapter answered a result that cannot be read"));
  EXPECT_TRUE(backendtest::HasLine(log, engine::LogLevel::Error, "refreshDownloadSettings answered without a result"));
  // None of the three is kept for another try, since the server did answer them. Only a call that
  // got no service waits for a reconnect.
  EXPECT_EQ(PlayFabCallManager::PendingCount(), 0u);
  EXPECT_EQ(backend.OpenPopups(), 0);
}

// A yes/no or record answer with no result at all still reaches the caller's failure callback.
TEST_F(PlayFabCloudScriptManagerTest, AnswersWithoutAResultReachTheFailureCallback) {
  backend.server->Script(Manager::START_MULTIPLAYER_MATCH, std::nullopt);
  backend.server->Script(Manager::REFRESH_RANDOM_RESULT_TABLES, std::nullopt);
  int answers = 0;
  Manager::StartMultiplayerMatch([&](bool) { ++answers; }, Failed());
  Manager::GetRandomResultTables(
      {"t1"}, [&](const auto&) { ++answers; }, Failed());
  RunFrames();
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(failures.size(), 2u);
}

TEST_F(PlayFabCloudScriptManagerTest, ServerTimeCallsBackExactlyOnce) {
  // The device clock is set to 2030 and the server answers 2024, so the value received shows which
  // clock it came from.
  const auto device = engine::DateTimeText::ParseIso("2030-05-06T07:08:09Z").value();
  engine::Clock::SetUtcNow(device);
  backend.server->answers["GetTime"] = {nlohmann::json{{"Time", "2024-01-02T03:04:05.000Z"}}, std::nullopt};

  std::vector<Manager::TimePoint> times;
  Manager::GetServerTime([&times](Manager::TimePoint time) { times.push_back(time); });
  RunFrames();
  ASSERT_EQ(times.size(), 1u);
  // The zero milliseconds of the server's text are dropped when it is written back: 03:04:05.000Z
  // becomes 03:04:05Z.
  EXPECT_EQ(engine::DateTimeText::FormatMilliseconds(times[0]), "2024-01-02T03:04:05Z");

  // Without service the device time stands in at once; the replay after reconnect stays silent.
  times.clear();
  // The next send fails as if there were no service.
  backend.server->failNext = 1;
  Manager::GetServerTime([&times](Manager::TimePoint time) { times.push_back(time); });
  RunFrames();
  ASSERT_EQ(times.size(), 1u);
  EXPECT_EQ(times[0], device);
  backend.Reconnect();
  EXPECT_EQ(backend.sent.Count("GetTime"), 0); // not a cloud script
  // Three sends: the first call, the failed one and its replay. The caller was already given the
  // device time for the second call, so the replay's answer must not reach it.
  EXPECT_EQ(std::count(backend.sent.endpoints.begin(), backend.sent.endpoints.end(), "GetTime"), 3);
  EXPECT_EQ(times.size(), 1u);
}

TEST_F(PlayFabCloudScriptManagerTest, MatchRewardsAreMergedAndOnlyExperienceIsReported) {
  // Rows with the same Id and Source merge at the place of the first one: Exp 10 + 15 = 25 stays
  // at index 0 and SC with 5 moves up to index 1.
  backend.server->Script("finishMultiplayerMatch",
                         nlohmann::json::array({{{"Id", "Exp"}, {"Amount", 10}, {"Source", "Story"}},
                                                {{"Id", "SC"}, {"Amount", 5}, {"Source", "Story"}},
                                                {{"Id", "Exp"}, {"Amount", 15}, {"Source", "Story"}}}));
  std::vector<GameLevelReward> received;
  Manager::FinishMultiplayerMatch(3, 1, 2, [&](const std::vector<GameLevelReward>& rewards) { received = rewards; });
  RunFrames();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].Id, "Exp");
  EXPECT_EQ(received[0].Amount, 25);
  EXPECT_EQ(received[1].Id, "SC");
  EXPECT_EQ(received[1].Amount, 5);
  // The income is reported as the match's, whatever source the server named.
  EXPECT_EQ(received[1].Source, ResourceSource::SocialHub);
  // Two rewards but one event: the SC row is not reported. The event carries the merged 25 and not
  // 10 and 15 separately, and its source is still the Story the server named.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, AnalyticsEventType::ExpGained);
  EXPECT_EQ(events[0].data["exp_amount"], 25);
  EXPECT_EQ(events[0].data["exp_source"], "Story");
  // The arguments 3, 1 and 2 travel under these names in the order they were passed.
  EXPECT_EQ(backend.sent.bodies.back()["FunctionParameter"],
            nlohmann::json({{"OwnerLevel", 3}, {"PlayerPlace", 1}, {"AmountOfPlayers", 2}}));
}

TEST_F(PlayFabCloudScriptManagerTest, CompletedLevelRefreshesAnswersThenShowsRewards) {
  // The two lists take different ways: LevelRewards goes to the caller's callback,
  // AdditionalRewards to the received-items popup. The HC rows merge first, 2 + 3 = 5, so the
  // popup gets one row.
  backend.server->Script(
      "completeLevel",
      nlohmann::json{{"LevelRewards", {{{"Id", "SC"}, {"Amount", 45}, {"Source", 0}}}},
                     {"AdditionalRewards",
                      {{{"Id", "HC"}, {"Amount", 2}, {"Source", 1}}, {{"Id", "HC"}, {"Amount", 3}, {"Source", 1}}}}});
  std::vector<std::string> steps;
  std::vector<RewardData> shown;
  auto followUps = std::make_shared<backendtest::FollowUpsFake>();
  followUps->refreshCompletedLevelsAndChapters = [&](Marivel::ICloudScriptFollowUps::Done done) {
    steps.push_back("refresh");
    done();
  };
  followUps->openReceivedItemsPopup = [&](const std::string& key, const std::vector<RewardData>& rows) {
    steps.push_back("popup " + key);
    shown = rows;
  };
  Manager::SetFollowUps(followUps);
  Manager::CompleteLevel(4, RatingLetters::S, GameMode::DanceValley, {101, 202}, [&](const auto& rewards) {
    // A failed ASSERT leaves only this lambda, not the test; the missing "rewards" step then fails
    // the comparison below.
    ASSERT_TRUE(rewards.has_value());
    steps.push_back("rewards " + std::to_string(rewards->size()));
  });
  RunFrames();
  // The order matters: levels are refreshed before the caller continues, and the popup opens last,
  // after the caller has its rewards.
  EXPECT_EQ(steps, (std::vector<std::string>{"refresh", "rewards 1", "popup ACHIEVEMENTS_ITEMSRECEIVEDMESSAGE"}));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Amount, 5);
  // Rating and game mode are sent as their names, not as numbers.
  EXPECT_EQ(backend.sent.bodies.back()["FunctionParameter"],
            nlohmann::json(
                {{"LevelId", 4}, {"Rating", "S"}, {"CompletedAchievements", {101, 202}}, {"GameMode", "DanceValley"}}));
}

TEST_F(PlayFabCloudScriptManagerTest, ReplayedQuestCompletionDoesNotRepeatItsAnalytics) {
  // The quest has a number and a text id: the claim is made with 12, while the QuestRewarded event
  // carries "daily_dance". It has to be in QuestsDatabase before the claim, because the request
  // names only the number.
  auto quest = std::make_shared<QuestModel>();
  quest->Id = 12;
  quest->QuestId = "daily_dance";
  quest->DisplayName = "Dance";
  quest->QuestType = Data::TableDatabase::Records::QuestType::Daily;
  quest->Rewards = {GameLevelReward("Exp", 30, ResourceSource::Story)};
  QuestsDatabase::SetQuests({quest});
  int rewarded = 0;
  Common::EventsSystem::EventHolder<GameEvents>::Dispatcher().AddListener<std::string>(
      GameEvents::QuestRewarded, [&rewarded](const std::string& id) { rewarded += id == "daily_dance" ? 1 : 0; });

  // The first send gets no service. Neither callback runs then, because the claim is kept and sent
  // again after the reconnect.
  backend.server->failNext = 1;
  int answers = 0;
  Manager::CompleteQuests(
      {12}, [&answers] { ++answers; }, Failed());
  RunFrames();
  EXPECT_EQ(answers, 0);
  EXPECT_TRUE(failures.empty());
  backend.Reconnect();

  // Two sends, but one answer, one QuestRewarded and one event of each type: what is counted for a
  // claim must not be counted again by its replay.
  EXPECT_EQ(backend.sent.Count("completeQuests"), 2);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(CountEvents(AnalyticsEventType::DailyQuestCompleted), 1);
  EXPECT_EQ(CountEvents(AnalyticsEventType::ExpGained), 1);
  // The claim rewrites the source on the shared quest object itself: it was Story when the quest
  // was built, and experience from a daily quest is to be counted as such.
  EXPECT_EQ(quest->Rewards[0].Source, ResourceSource::DailyQuest);

  // A refused claim counts nothing; claimed again, the quest counts once more, not twice.
  backend.server->Refuse("completeQuests", PlayFabErrorCode::InvalidParams);
  Manager::CompleteQuests(
      {12}, [&answers] { ++answers; }, Failed());
  RunFrames();
  EXPECT_EQ(failures, (std::vector<std::string>{"refused"}));
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(CountEvents(AnalyticsEventType::DailyQuestCompleted), 1);
}

TEST_F(PlayFabCloudScriptManagerTest, InviteOutsideARoomSendsNoRoomAndReportsFailures) {
  Manager::SendInviteRequest("friend-1", std::nullopt, nullptr, Failed());
  RunFrames();
  // Without a room the key stays in the request with an explicit null.
  EXPECT_EQ(backend.sent.bodies.back()["FunctionParameter"],
            nlohmann::json({{"FriendPlayFabId", "friend-1"}, {"Room", nullptr}}));

  // The refusal has to reach the failure callback alone, so the caller does not take the invite
  // for expired.
  backend.server->Refuse("expireInvite", PlayFabErrorCode::InvalidParams);
  int answers = 0;
  Manager::ExpireRoomInvite(
      "friend-1", [&answers] { ++answers; }, Failed());
  RunFrames();
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(failures, (std::vector<std::string>{"refused"}));
}

TEST_F(PlayFabCloudScriptManagerTest, DailyQuestRefreshArmsItsTimerAndAnswersWithoutAQuestsManager) {
  // The server allows no refresh yet, but its next date is still used to arm the timer. The caller
  // is answered once in this case too.
  backend.server->Script("tryRefreshDailyQuests",
                         nlohmann::json{{"CanRefresh", false}, {"NextRefreshDate", "2031-01-01T00:00:00Z"}});
  int answers = 0;
  Manager::TryRefreshDailyQuests(true, [&answers] { ++answers; });
  RunFrames();
  EXPECT_EQ(answers, 1);
  const auto timer = GlobalTimer::GetEventByType(GlobalTimerEventType::RefreshDailyQuests);
  // Checks that the timer exists, not the moment it is due.
  ASSERT_NE(timer, nullptr);
}

TEST_F(PlayFabCloudScriptManagerTest, LevelingTableTakesTheContentServersSettings) {
  // The server's answer holds only level rows, here none. The settings come from a follow-up, and
  // the table is handed out once both parts are joined.
  backend.server->Script("getPersonnelLevelingData", nlohmann::json{{"LevelsByRarity", nlohmann::json::array()}});
  auto followUps = std::make_shared<backendtest::FollowUpsFake>();
  followUps->getPersonnelLevelingDataSettings = [](std::function<void(PersonnelLevelingSettings)> done) {
    PersonnelLevelingSettings settings;
    settings.SlotsUnlockLevels = {1, 5, 10, 15};
    // The table waits for this callback; a step that never ran it would leave the caller without
    // an answer.
    done(settings);
  };
  Manager::SetFollowUps(followUps);
  std::optional<LevelingTable> table;
  Manager::GetPersonnelLevelingTable([&table](const LevelingTable& t) { table = t; });
  RunFrames();
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->Settings.SlotsUnlockLevels, (std::vector<int>{1, 5, 10, 15}));
}

TEST_F(PlayFabCloudScriptManagerTest, AnalyticsGoOutOnceFromReleaseBuildsThatAllowThem) {
  const Json payload{{"quest_id", "12"}};
  // Each of the two conditions blocks on its own: first a debug build, then a release build with
  // analytics switched off. The zero below covers both calls.
  engine::Application::SetDebugBuild(true);
  Manager::LogEvent("ExpGained", "1.0:abc", true, payload);
  // The flag is set on Application itself, so it would also stop the later calls if it stayed
  // true.
  engine::Application::SetDebugBuild(false);
  backend.application->GetApplicationSettings().AnalyticsEnabled = false;
  Manager::LogEvent("ExpGained", "1.0:abc", true, payload);
  RunFrames();
  EXPECT_EQ(backend.sent.Count("logEvent"), 0);

  backend.application->GetApplicationSettings().AnalyticsEnabled = true;
  // The one event allowed out fails on its way. It must not be sent again in these frames nor
  // disturb the player with a popup, as losing an analytics event does not stop the game.
  backend.server->failNext = 1;
  Manager::LogEvent("ExpGained", "1.0:abc", true, payload);
  RunFrames();
  ASSERT_EQ(backend.sent.Count("logEvent"), 1);
  // EventData is nested as an object, not packed into a string.
  EXPECT_EQ(backend.sent.bodies.back()["FunctionParameter"], nlohmann::json({{"Type", "ExpGained"},
                                                                             {"AppVersion", "1.0:abc"},
                                                                             {"IsDeveloper", true},
                                                                             {"EventData", {{"quest_id", "12"}}}}));
  EXPECT_EQ(backend.OpenPopups(), 0);
}

} // namespace
