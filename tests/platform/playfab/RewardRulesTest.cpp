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

TEST_F(RewardRulesTest, QuestsGrantTheirRewardsOncePerPeriod) {
  struct Case {
    nlohmann::json quests;
    int sc;  // SC granted
    int hc;
    std::int64_t advance = 0; // time moved before the claim
  };
  const Case cases[] = {
      {{1}, 100, 0},         // regular: SC 100 and 20 experience
      {{1}, 0, 0},           // rewarded already
      {{2}, 0, 0},           // from player level 3 on
      {{999}, 0, 0},         // no such quest
      {{101, 101, 102}, 50, 5}, // dailies, a repeat inside one claim counts once
      {{101}, 0, 0},         // same day
      {{101, 1}, 50, 0, Day}, // a new day: the daily again, the regular never
  };
  for (const auto& c : cases) {
    now += c.advance;
    const auto before = me.Balances();
    ASSERT_TRUE(me.Script("completeQuests", c.quests)) << c.quests;
    const auto after = me.Balances();
    EXPECT_EQ(after.at("SC") - before.at("SC"), c.sc) << c.quests;
    EXPECT_EQ(after.at("HC") - before.at("HC"), c.hc) << c.quests;
  }
  auto data = me.Call<GetUserDataResult>(&PlayFabClient::GetUserData, GetUserDataRequest{{}, {"E"}}).first->Data;
  EXPECT_EQ(data.at("E").Value, "20");
  std::optional<PlayFabError> error;
  me.Script("completeQuests", nlohmann::json{{"Id", 1}}, &error);
  ASSERT_TRUE(error);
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
