/*
 * Checks that the weekly leaderboard empties when its week ends. The test posts a score, moves the
 * server clock past the reset and reads the board again.
 */
#include "platform/playfab/client/PlayFabTime.h"
#include "tests/platform/playfab/LocalServerSession.h"

#include <gtest/gtest.h>

namespace platform::playfab {
namespace {

using namespace servertest;

constexpr std::int64_t DAY_MS = 24LL * 3600 * 1000;

GetLeaderboardResult Page(Session& player) {
  GetLeaderboardRequest request;
  request.StatisticName = "Multiplayer";
  request.StartPosition = 0;
  request.MaxResultsCount = 20;
  // A failed call gives a default page instead of throwing on an empty optional.
  return player.Call<GetLeaderboardResult>(&PlayFabClient::GetLeaderboard, request)
      .first.value_or(GetLeaderboardResult{});
}

void Post(Session& player, int value) {
  UpdatePlayerStatisticsRequest request;
  request.Statistics = {{"Multiplayer", value}};
  player.Call<EmptyResult>(&PlayFabClient::UpdatePlayerStatistics, request);
}

TEST(StatisticReset, WeeklyBoard) {
  // Wednesday 2026-12-23 12:00 UTC.
  std::int64_t now = *ParseUtc("2026-12-23T12:00:00.000Z");
  auto server = std::make_shared<LocalServer>(ClockedSettings(now));
  Session player(server, "device-A");
  Post(player, 900);
  GetLeaderboardResult page = Page(player);
  ASSERT_EQ(page.Leaderboard.size(), 1u);
  EXPECT_EQ(ParseUtc(page.NextReset), ParseUtc("2026-12-28T00:00:00.000Z"));

  now = *ParseUtc("2026-12-27T23:59:59.000Z"); // still the same week
  EXPECT_EQ(Page(player).Leaderboard.size(), 1u);
  // From the last second of Sunday this lands on Tuesday 29 December, past the Monday 00:00 reset,
  // so the next one is 4 January.
  now += 2 * DAY_MS;
  page = Page(player);
  EXPECT_TRUE(page.Leaderboard.empty());
  EXPECT_EQ(ParseUtc(page.NextReset), ParseUtc("2027-01-04T00:00:00.000Z"));
  Post(player, 50);
  ASSERT_EQ(Page(player).Leaderboard.size(), 1u);
  // The new 50 stands alone, neither added to last week's 900 nor held back by it.
  EXPECT_EQ(Page(player).Leaderboard[0].StatValue, 50);
}

} // namespace
} // namespace platform::playfab
