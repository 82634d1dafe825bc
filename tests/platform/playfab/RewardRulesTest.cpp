#include "platform/playfab/local/RewardRules.h"

#include "platform/playfab/client/PlayFabTime.h"
#include "tests/platform/playfab/LocalServerSession.h"

#include <gtest/gtest.h>

namespace platform::playfab {
namespace {

using servertest::ClockedSettings;
using servertest::Day;
using servertest::Session;

class RewardRulesTest : public ::testing::Test {
protected:
  std::int64_t now = servertest::Start;
  std::shared_ptr<LocalServer> server = std::make_shared<LocalServer>(ClockedSettings(now));
  Session me{server};
};

// Quests of every kind the server tells apart, in place of the shipped table.
const nlohmann::json FixtureQuests = nlohmann::json::parse(R"([
  {"Id": 1, "QuestId": "FirstLevel", "QuestType": "Regular", "QuestName": "CompleteLevel1", "MinLevel": 1, "MaxLevel": 100,
   "GoalReports": 1, "Rewards": [{"Id": "SC", "Amount": 100}, {"Id": "Exp", "Amount": 20}]},
  {"Id": 2, "QuestId": "LaterFirstLevel", "QuestType": "Regular", "QuestName": "CompleteLevel1", "MinLevel": 3, "MaxLevel": 100,
   "GoalReports": 1, "Rewards": [{"Id": "HC", "Amount": 20}]},
  {"Id": 3, "QuestId": "ThreeStoryLevels", "QuestType": "Regular", "QuestName": "DailyCompleteStoryLevel", "MinLevel": 1,
   "MaxLevel": 100, "GoalReports": 3, "Rewards": [{"Id": "HC", "Amount": 7}]},
  {"Id": 101, "QuestId": "DailyStory", "QuestType": "Daily", "QuestName": "DailyCompleteStoryLevel", "MinLevel": 1,
   "MaxLevel": 100, "GoalReports": 1, "Rewards": [{"Id": "SC", "Amount": 50}]},
  {"Id": 102, "QuestId": "DailyAll", "QuestType": "Daily", "QuestName": "DailyFinishAllDaily", "MinLevel": 1, "MaxLevel": 100,
   "GoalReports": 1, "Rewards": [{"Id": "HC", "Amount": 5}]},
  {"Id": 103, "QuestId": "DailyExp", "QuestType": "Daily", "QuestName": "CollectExp25", "MinLevel": 1, "MaxLevel": 100,
   "GoalReports": 1, "Rewards": [{"Id": "SC", "Amount": 1}]},
  {"Id": 104, "QuestId": "DailyNothing", "QuestType": "Daily", "QuestName": "NoSuchCounter", "MinLevel": 1, "MaxLevel": 100,
   "GoalReports": 1, "Rewards": [{"Id": "SC", "Amount": 2}]}
])");

TEST(RewardRulesQuests, ClaimsNeedWhatTheServerSawAndCountOncePerPeriod) {
  servertest::DataFolder data("backend-quests");
  std::int64_t now = servertest::Start;
  auto server = std::make_shared<LocalServer>(ClockedSettings(now, ServerBuild::Release, data.Database()));
  ASSERT_TRUE(servertest::SetTitleData(data.Database(), "Quests", FixtureQuests));
  Session me{server};
  enum class Before { Nothing, DanceFirstLevel, Refresh, NextDay };
  struct Case {
    const char* what;
    Before before;
    nlohmann::json quests;
    int sc; // SC granted by the claim
    int hc;
  };
  const Case cases[] = {
      {"a new account has done nothing", Before::Nothing, {1, 3, 101, 102}, 0, 0},
      {"a counter no quest event has", Before::Nothing, {104}, 0, 0},
      {"a counter only the game sees", Before::Nothing, {103}, 1, 0},
      {"a chapter's first level danced", Before::DanceFirstLevel, {1}, 100, 0},
      {"rewarded already", Before::Nothing, {1}, 0, 0},
      {"from player level 3 on", Before::Nothing, {2}, 0, 0},
      {"one story level of three", Before::Nothing, {3}, 0, 0},
      {"the daily and all dailies, a repeat counted once", Before::Nothing, {102, 101, 101}, 50, 5},
      {"the day's renewal does not free a claimed daily", Before::Refresh, {101, 102}, 0, 0},
      {"a new day with nothing danced", Before::NextDay, {101, 1}, 0, 0},
      {"danced on the new day", Before::DanceFirstLevel, {101}, 50, 0},
      {"three story levels in all", Before::DanceFirstLevel, {3}, 0, 7},
  };
  for (const auto& c : cases) {
    switch (c.before) {
      case Before::Nothing: break;
      case Before::DanceFirstLevel:
        now += 60'000;
        ASSERT_EQ((*me.Script("startStoryLevelTest", nlohmann::json{{"LevelId", 0}}))["CanStart"], true) << c.what;
        now += 60'000;
        ASSERT_TRUE(me.Script("completeLevel", nlohmann::json{{"LevelId", 0}, {"Rating", "C"}, {"GameMode", "Story"}})) << c.what;
        break;
      case Before::Refresh: me.Script("tryRefreshDailyQuests"); break;
      case Before::NextDay: now += Day; break;
    }
    const auto before = me.Balances();
    ASSERT_TRUE(me.Script("completeQuests", c.quests)) << c.what;
    const auto after = me.Balances();
    EXPECT_EQ(after.at("SC") - before.at("SC"), c.sc) << c.what;
    EXPECT_EQ(after.at("HC") - before.at("HC"), c.hc) << c.what;
  }
  std::optional<PlayFabError> error;
  me.Script("completeQuests", nlohmann::json{{"Id", 1}}, &error);
  EXPECT_TRUE(error);
}

TEST_F(RewardRulesTest, DailyQuestsRefreshOncePerDayAtMidnight) {
  const auto first = *me.Script("tryRefreshDailyQuests");
  EXPECT_EQ(first["CanRefresh"], true);
  const auto next = *ParseUtc(first["NextRefreshDate"].get<std::string>());
  EXPECT_GT(next, now);
  EXPECT_EQ(next % Day, 0);
  EXPECT_EQ((*me.Script("tryRefreshDailyQuests"))["CanRefresh"], false);
  now = next;
  EXPECT_EQ((*me.Script("tryRefreshDailyQuests"))["CanRefresh"], true);
}

TEST_F(RewardRulesTest, DailyRewardsFollowTheStreakAndRestartAfterAMissedDay) {
  struct Step {
    std::int64_t advance;
    bool granted;
    int streak;      // after the claim
    int scGranted;
  };
  const Step steps[] = {
      {0, true, 1, 100},       // day 1 of the table
      {0, false, 1, 0},        // same day: nothing more
      {Day, true, 2, 150},     // next day
      {3 * Day, true, 1, 100}, // days missed: the streak starts again
  };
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
      {0, false, 0, 300'000, 0},          // first step 300 s after the account was made
      {300'000, true, 1, 1'800'000, 50},
      {1'000, false, 1, 1'799'000, 0},
      {1'799'000, true, 2, 7'200'000, 100},
      {7'200'000, true, 0, 300'000, 0},   // last step (HC), then the chain starts again
  };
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
  EXPECT_EQ(me.Balances().at("HC"), 55);
  EXPECT_EQ(me.ReadOnly("TimedRewards")["Index"], 0);
}

} // namespace
} // namespace platform::playfab
