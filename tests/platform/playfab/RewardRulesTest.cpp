/*
 * Drives the quest, daily and timed reward scripts of a local server through a player session and
 * checks what a claim pays. The tests move a variable clock instead of waiting, and compare
 * balances around the claim. Quest claims run against the shipped quest table and depend on deeds
 * done earlier through level, match and shop calls. Daily and timed rewards depend on how far the
 * clock has moved. Steps often share one account and one clock, so their order matters.
 */
#include "platform/playfab/local/RewardRules.h"

#include "platform/playfab/client/PlayFabTime.h"
#include "tests/platform/playfab/LocalServerSession.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace platform::playfab {
namespace {

using servertest::ClockedSettings;
using servertest::Day;
using servertest::Session;

// The members are initialised in the order they are declared: the clock, the server that reads it,
// then the session on that server. Tests advance now directly, and the server sees the new time on
// the next call.
class RewardRulesTest : public ::testing::Test {
protected:
  std::int64_t now = servertest::Start;
  std::shared_ptr<LocalServer> server = std::make_shared<LocalServer>(ClockedSettings(now));
  Session me{server};
};

// The shipped quests, as the seeder gives them to the server.
nlohmann::json ShippedQuests() {
  std::ifstream file(std::string(MARIVEL_SOURCE_DIR) + "/content/QV_Title_Data/Quests.json");
  // With exceptions off, a missing or broken file gives a discarded value, which the callers catch
  // with is_array().
  return nlohmann::json::parse(file, nullptr, false);
}

int Experience(Session& me) {
  auto data = me.Call<GetUserDataResult>(&PlayFabClient::GetUserData, GetUserDataRequest{{}, {"E"}}).first->Data;
  return data.count("E") ? std::stoi(data.at("E").Value) : 0;
}

TEST(RewardRulesQuests, ClaimsNeedWhatTheServerSawAndCountOncePerPeriod) {
  servertest::DataFolder data("backend-quests");
  std::int64_t now = servertest::Start;
  auto server = std::make_shared<LocalServer>(ClockedSettings(now, ServerBuild::Release, data.Database()));
  // The shipped quests (1 CompleteLevel1, 4 BuySomething from level 2, 102 DailyCompleteStoryLevel,
  // 199 DailyFinishAllDaily), and three counters they do not use.
  auto quests = ShippedQuests();
  ASSERT_TRUE(quests.is_array());
  for (const auto& extra : nlohmann::json::parse(R"([
    {"Id": 901, "QuestId": "ThreeStoryLevels", "QuestType": "Regular", "QuestName": "DailyCompleteStoryLevel", "MinLevel": 1,
     "MaxLevel": 99, "GoalReports": 3, "Rewards": [{"Id": "HC", "Amount": 7}]},
    {"Id": 902, "QuestId": "DailyExp", "QuestType": "Daily", "QuestName": "CollectExp25", "MinLevel": 1, "MaxLevel": 99,
     "GoalReports": 1, "Rewards": [{"Id": "SC", "Amount": 1}]},
    {"Id": 903, "QuestId": "DailyNothing", "QuestType": "Daily", "QuestName": "NoSuchCounter", "MinLevel": 1, "MaxLevel": 99,
     "GoalReports": 1, "Rewards": [{"Id": "SC", "Amount": 2}]}])")) {
    quests.push_back(extra);
  }
  ASSERT_TRUE(servertest::SetTitleData(data.Database(), "Quests", quests));
  Session me{server};
  enum class Before { Nothing, DanceFirstLevel, Buy, Refresh, NextDay };
  struct Case {
    const char* what;
    Before before;
    nlohmann::json quests;
    int sc; // SC granted by the claim
    int hc;
  };
  // All cases run in order on one account, so progress and claims carry over. Quest 901 shows it:
  // the first level is danced in three cases, two of them a day later than the first, and only
  // then is its goal of 3 met and 7 HC paid.
  const Case cases[] = {
      {"a new account has done nothing", Before::Nothing, {1, 4, 102, 199, 901}, 0, 0},
      {"a counter no quest event has", Before::Nothing, {903}, 0, 0},
      {"a counter only the game sees", Before::Nothing, {902}, 1, 0},
      {"a chapter's first level danced", Before::DanceFirstLevel, {1}, 100, 0},
      {"rewarded already", Before::Nothing, {1}, 0, 0},
      {"bought, but only from player level 2 on", Before::Buy, {4}, 0, 0},
      {"one story level of three", Before::Nothing, {901}, 0, 0},
      {"the daily and all dailies, a repeat counted once", Before::Nothing, {199, 102, 102}, 60, 10},
      {"level 2 reached by the all-dailies experience", Before::Nothing, {4}, 100, 0},
      {"the day's renewal does not free a claimed daily", Before::Refresh, {102, 199}, 0, 0},
      {"a new day with nothing danced", Before::NextDay, {102, 1}, 0, 0},
      {"danced on the new day", Before::DanceFirstLevel, {102}, 60, 0},
      {"three story levels in all", Before::DanceFirstLevel, {901}, 0, 7},
  };
  for (const auto& c : cases) {
    switch (c.before) {
    case Before::Nothing: break;
    case Before::DanceFirstLevel:
      now += 60'000;
      ASSERT_EQ((*me.Script("startStoryLevelTest", nlohmann::json{{"LevelId", 0}}))["CanStart"], true) << c.what;
      now += 60'000;
      ASSERT_TRUE(me.Script("completeLevel", nlohmann::json{{"LevelId", 0}, {"Rating", "C"}, {"GameMode", "Story"}}))
          << c.what;
      break;
    case Before::Buy:
      // The purchase counts although it is made at level 1; only the claim has to wait. The later
      // level 2 case pays quest 4 its 100 SC without a second purchase.
      ASSERT_LT(Experience(me), 100) << c.what; // still level 1
      ASSERT_TRUE(me.Buy("Market", "3001", "SC", 100)) << c.what;
      break;
    case Before::Refresh: me.Script("tryRefreshDailyQuests"); break;
    case Before::NextDay: now += Day; break;
    }
    // Read after the deed, so the 100 SC spent in the Buy case stays out of the difference.
    const auto before = me.Balances();
    ASSERT_TRUE(me.Script("completeQuests", c.quests)) << c.what;
    const auto after = me.Balances();
    // For the claim 199, 102, 102 the difference is 60 SC and 10 HC: 102 pays its 60 SC once, and
    // 199 pays the HC even though it is listed first.
    EXPECT_EQ(after.at("SC") - before.at("SC"), c.sc) << c.what;
    EXPECT_EQ(after.at("HC") - before.at("HC"), c.hc) << c.what;
  }
  std::optional<PlayFabError> error;
  // The claim must be an array of ids; an object is refused with an error, not answered with an
  // empty grant.
  me.Script("completeQuests", nlohmann::json{{"Id", 1}}, &error);
  EXPECT_TRUE(error);
}

// Shipped quests, each claimed before its deed (nothing), after it (its rewards) and once more
// (nothing).
TEST(RewardRulesQuests, ShippedQuestsAreGrantedOnceAfterTheirDeed) {
  std::int64_t now = servertest::Start;
  const auto quests = ShippedQuests();
  ASSERT_TRUE(quests.is_array());
  using Deed = std::function<void(Session&)>;
  const Deed danceFirstLevel = [&now](Session& me) {
    now += 300'000;
    me.Script("startStoryLevelTest", nlohmann::json{{"LevelId", 0}});
    now += 300'000;
    me.Script("completeLevel", nlohmann::json{{"LevelId", 0}, {"Rating", "S"}, {"GameMode", "Story"}});
  };
  // The second level of its chapter, so it is no chapter's first.
  const Deed danceValley = [&now](Session& me) {
    now += 300'000;
    me.Script("completeLevel", nlohmann::json{{"LevelId", 101}, {"Rating", "C"}, {"GameMode", "DanceValley"}});
  };
  const Deed winMatch = [](Session& me) {
    me.Script("startMultiplayerMatch");
    me.Script("finishMultiplayerMatch", nlohmann::json{{"PlayerPlace", 1}, {"AmountOfPlayers", 2}});
  };
  const Deed loseMatch = [](Session& me) {
    me.Script("startMultiplayerMatch");
    me.Script("finishMultiplayerMatch", nlohmann::json{{"PlayerPlace", 2}, {"AmountOfPlayers", 2}});
  };
  // A failed ASSERT in a lambda only leaves the lambda; the test goes on and reports the failure.
  const Deed buy = [](Session& me) { ASSERT_TRUE(me.Buy("Market", "3001", "SC", 100)); };
  struct Case {
    int id;
    Deed half; // not enough for the quest
    Deed deed;
  };
  const Case cases[] = {
      {1, danceValley, danceFirstLevel},   // CompleteLevel1: a story chapter's first level
      {3, nullptr, danceFirstLevel},       // ScoreSMarks: a letter S
      {102, danceValley, danceFirstLevel}, // DailyCompleteStoryLevel
      {104, danceFirstLevel, danceValley}, // DailyCompleteDVLevel
      {9, nullptr, loseMatch},             // FirstMultiplayerDance
      {10, loseMatch, winMatch},           // MultiplayerFirstPlace
      {108, buy, buy},                     // DailyBuySomething2: two purchases today
  };
  for (const auto& c : cases) {
    const auto quest =
        std::find_if(quests.begin(), quests.end(), [&c](const nlohmann::json& q) { return q["Id"] == c.id; });
    ASSERT_NE(quest, quests.end()) << c.id;
    // A new server and account for each quest, so a deed done for one cannot count for the next.
    // The clock is shared and keeps rising.
    auto server = std::make_shared<LocalServer>(ClockedSettings(now));
    Session me{server};
    const nlohmann::json claim = {c.id};
    // An empty deed is skipped, so quests without a half step are first claimed on an untouched
    // account. Quest 108 uses one purchase as the half and another as the deed, which makes its
    // two.
    if (c.half) c.half(me);
    EXPECT_EQ(me.Script("completeQuests", claim), nlohmann::json::array()) << c.id;
    c.deed(me);
    const auto granted = me.Script("completeQuests", claim);
    ASSERT_TRUE(granted && granted->is_array()) << c.id;
    EXPECT_EQ(granted->size(), (*quest)["Rewards"].size()) << c.id;
    EXPECT_EQ(me.Script("completeQuests", claim), nlohmann::json::array()) << c.id;
  }
}

TEST_F(RewardRulesTest, DailyQuestsRefreshOncePerDayAtMidnight) {
  const auto first = *me.Script("tryRefreshDailyQuests");
  EXPECT_EQ(first["CanRefresh"], true);
  const auto next = *ParseUtc(first["NextRefreshDate"].get<std::string>());
  EXPECT_GT(next, now);
  // Time is counted from the epoch, which fell on midnight UTC, so no remainder means a UTC
  // midnight.
  EXPECT_EQ(next % Day, 0);
  EXPECT_EQ((*me.Script("tryRefreshDailyQuests"))["CanRefresh"], false);
  // Exactly at the given moment the refresh is already allowed; the limit is inclusive.
  now = next;
  EXPECT_EQ((*me.Script("tryRefreshDailyQuests"))["CanRefresh"], true);
}

TEST_F(RewardRulesTest, DailyRewardsFollowTheStreakAndRestartAfterAMissedDay) {
  struct Step {
    std::int64_t advance;
    bool granted;
    int streak; // after the claim
    int scGranted;
  };
  const Step steps[] = {
      {0, true, 1, 100},       // day 1 of the table
      {0, false, 1, 0},        // same day: nothing more
      {Day, true, 2, 150},     // next day
      {3 * Day, true, 1, 100}, // days missed: the streak starts again
  };
  // The check only asks: where it answers true, the claim after it still grants. The steps stand
  // at day 0, 0, 1 and 4, so the last claim comes three days after the previous one and starts
  // over at streak 1 with 100 SC.
  for (const auto& step : steps) {
    now += step.advance;
    const auto check = *me.Script("checkIfCanHaveDailyReward");
    EXPECT_EQ(check["CanHaveReward"], step.granted) << step.advance;
    EXPECT_NE(check["Status"], 0); // the game would zero the tracker itself on 0
    const int before = me.Balances().at("SC");
    const auto answer = *me.Script("tryGetDailyReward");
    EXPECT_EQ(answer["Streak"], step.streak) << step.advance;
    EXPECT_EQ(answer.contains("Reward"), step.granted) << step.advance;
    EXPECT_EQ(me.Balances().at("SC") - before, step.scGranted) << step.advance;
    EXPECT_EQ(answer["CanHaveReward"], false);
    EXPECT_GT(*ParseUtc(answer["NextEligibleGrant"].get<std::string>()), now);
  }
  EXPECT_EQ(*me.Script("setZeroTracker"), true);
  EXPECT_EQ((*me.Script("checkIfCanHaveDailyReward"))["Streak"], 0);
}

TEST_F(RewardRulesTest, TimedRewardsWalkTheChainAndWrap) {
  struct Step {
    std::int64_t advance;
    bool granted;
    int nextIndex;
    std::int64_t nextInMs; // from now
    int sc;
  };
  const Step steps[] = {
      {0, false, 0, 300'000, 0}, // first step 300 s after the account was made
      {300'000, true, 1, 1'800'000, 50}, {1'000, false, 1, 1'799'000, 0}, {1'799'000, true, 2, 7'200'000, 100},
      {7'200'000, true, 0, 300'000, 0}, // last step (HC), then the chain starts again
  };
  // A wait runs from the grant, not from a refused try: after the grant at 300 s the next is 1800
  // s away, and a try 1 s later leaves 1799 s and stays at index 1.
  for (const auto& step : steps) {
    now += step.advance;
    const int before = me.Balances().at("SC");
    const auto answer = *me.Script("tryGetTimedReward");
    EXPECT_EQ(answer["GetReward"], step.granted) << step.advance;
    EXPECT_EQ(answer["NextRewardIndex"], step.nextIndex) << step.advance;
    EXPECT_EQ(*ParseUtc(answer["TimeOfNextReward"].get<std::string>()) - now, step.nextInMs) << step.advance;
    EXPECT_EQ(answer["Rewards"].empty(), !step.granted) << step.advance;
    EXPECT_EQ(me.Balances().at("SC") - before, step.sc) << step.advance;
  }
  EXPECT_EQ(me.Owned("3001"), 1);
  // An account starts with 50 HC, so the last step paid 5, which is why its SC difference is 0.
  EXPECT_EQ(me.Balances().at("HC"), 55);
  EXPECT_EQ(me.ReadOnly("TimedRewards")["Index"], 0);
}

} // namespace
} // namespace platform::playfab
