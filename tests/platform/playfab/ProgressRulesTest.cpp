#include "platform/playfab/local/ProgressRules.h"

#include "tests/platform/playfab/LocalServerSession.h"

#include <gtest/gtest.h>

namespace platform::playfab {
namespace {

using servertest::ClockedSettings;
using servertest::Session;

TEST(ProgressRules, MatchesChargeOnceAtTheStartAndPayOncePerFinishByPlace) {
  std::int64_t now = servertest::Start;
  auto server = std::make_shared<LocalServer>(ClockedSettings(now));
  Session me(server);
  const auto finish = [](int place, int players) {
    return nlohmann::json{{"OwnerLevel", 1}, {"PlayerPlace", place}, {"AmountOfPlayers", players}};
  };
  struct Step {
    bool start;            // startMultiplayerMatch first
    nlohmann::json finish; // then this finish
    int so;                // SO granted
    int played;            // "MS" afterwards
    int won;
    int energy; // PE afterwards
  };
  const Step steps[] = {
      {true, finish(1, 3), 30, 1, 1, 9},
      {false, finish(1, 3), 0, 1, 1, 9}, // the same finish at once: a replay, same answer, no grant
      {false, finish(2, 3), 0, 1, 1, 9}, // no match open
      {true, finish(2, 4), 20, 2, 1, 8},
      {true, finish(5, 3), 0, 2, 1, 7}, // an impossible place closes the match without rewards
      {true, finish(1, 9), 0, 2, 1, 6}, // more players than a room holds
  };
  for (const auto& step : steps) {
    if (step.start) {
      now += 60'000; // apart, so no start is a replay of the one before
      ASSERT_EQ(*me.Script("startMultiplayerMatch"), true) << step.finish;
    }
    const int before = me.Balances().at("SO");
    const auto rewards = me.Script("finishMultiplayerMatch", step.finish);
    ASSERT_TRUE(rewards) << step.finish;
    EXPECT_EQ(me.Balances().at("SO") - before, step.so) << step.finish;
    const auto stats = me.ReadOnly("MS");
    EXPECT_EQ(stats["MP"], step.played) << step.finish;
    EXPECT_EQ(stats["MW"], step.won) << step.finish;
    EXPECT_EQ(me.Balances().at("PE"), step.energy) << step.finish;
  }
  // Rewards name their source for the game's income report.
  ASSERT_EQ(me.Script("startMultiplayerMatch"), true);
  const auto rewards = *me.Script("finishMultiplayerMatch", finish(3, 4));
  EXPECT_EQ(rewards[0], (nlohmann::json{{"Id", "SO"}, {"Amount", 10}, {"Source", "SocialHub"}}));

  // Out of entry energy: refused, nothing taken.
  me.Script("startMultiplayerMatch");
  now += 60'000;
  while (me.Balances().at("PE") > 0) {
    me.Script("startMultiplayerMatch");
    now += 60'000;
  }
  EXPECT_EQ(*me.Script("checkIfHasEnergyForMultiplayer"), false);
  EXPECT_EQ(*me.Script("startMultiplayerMatch"), false);
  EXPECT_EQ(me.Balances().at("PE"), 0);
}

} // namespace
} // namespace platform::playfab
