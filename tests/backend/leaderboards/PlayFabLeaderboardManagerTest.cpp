/*
 * Checks leaderboard pages, positions, scores and prize tables on a local server with several
 * accounts. Board logs in the local player, adds three rivals with fixed values and can post a
 * value for the local player, so the expected order is known before a test asks for anything. Each
 * call is asynchronous: results land in local variables that start with a value no answer gives,
 * and frames run until they change.
 */
#include "backend/leaderboards/PlayFabLeaderboardManager.h"

#include "backend/user/PlayFabUserManager.h"
#include "platform/playfab/client/PlayFabClient.h"
#include "tests/backend/requests/BackendTestSupport.h"
#include "tests/backend/user/PlayerBackendSession.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using backendtest::PlayerBackendSession;
using backendtest::RunUntil;
using Marivel::PlayFabLeaderboard;
using Marivel::PlayFabLeaderboardManager;
namespace pf = platform::playfab;

// Another account of the same server that posts a multiplayer value.
struct Rival : backendtest::OtherPlayer {
  // Waits for the server's answer, so the value is on the board once the constructor returns. The
  // check is an EXPECT because gtest's ASSERT macros return from the function and cannot be used
  // in a constructor.
  Rival(const std::shared_ptr<pf::LocalServer>& server, const std::string& customId, int value)
      : OtherPlayer(server, customId) {
    bool done = false;
    client.UpdatePlayerStatistics(
        {{{"Multiplayer", value}}}, [&](const pf::EmptyResult&) { done = true; }, nullptr);
    EXPECT_TRUE(RunUntil([&] { return done; }));
  }
};

struct Board : PlayerBackendSession {
  std::optional<Rival> first, second, third;

  // Three rivals at 900, 500 and 100; the local player posts `mine` when given.
  explicit Board(std::optional<int> mine) {
    first.emplace(server, "rival-a", 900);
    second.emplace(server, "rival-b", 500);
    third.emplace(server, "rival-c", 100);
    if (mine) {
      bool done = false;
      PlayFabLeaderboardManager::SetLeaderboardValue(PlayFabLeaderboard::Multiplayer, *mine, [&] { done = true; });
      EXPECT_TRUE(RunUntil([&] { return done; }));
    }
  }

  // Joins each id with its position as "id@position", so one comparison covers both the order of
  // the entries and the places they report.
  std::vector<std::string> Page(int start) {
    std::vector<std::string> ids;
    bool done = false;
    PlayFabLeaderboardManager::GetLeaderboard(
        start, PlayFabLeaderboard::Multiplayer,
        [&](const pf::GetLeaderboardResult& result) {
          for (const auto& entry : result.Leaderboard)
            ids.push_back(entry.PlayFabId + "@" + std::to_string(entry.Position));
          done = true;
        },
        nullptr);
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return ids;
  }
};

TEST(Leaderboards, PagesFollowValues) {
  // With 900, 700, 500 and 100 on the board, the local player's 700 takes position 1, counted from
  // zero. A page that starts at 3 holds just the last rival, who still reports position 3 and not
  // 0.
  Board board(700);
  const std::string me = board.login.PlayFabId;
  EXPECT_EQ(board.Page(0), (std::vector<std::string>{board.first->playFabId + "@0", me + "@1",
                                                     board.second->playFabId + "@2", board.third->playFabId + "@3"}));
  EXPECT_EQ(board.Page(3), (std::vector<std::string>{board.third->playFabId + "@3"}));

  std::vector<std::string> around;
  // Asks for three entries around the rival in last place. One stands above and none below, so two
  // come back.
  PlayFabLeaderboardManager::GetLeaderboardAroundPlayer(
      PlayFabLeaderboard::Multiplayer, board.third->playFabId, 3,
      [&](const pf::GetLeaderboardResult& result) {
        for (const auto& entry : result.Leaderboard) around.push_back(entry.PlayFabId);
      },
      nullptr);
  ASSERT_TRUE(RunUntil([&] { return !around.empty(); }));
  EXPECT_EQ(around, (std::vector<std::string>{board.second->playFabId, board.third->playFabId}));

  std::optional<int> position;
  int score = -1;
  bool present = false;
  // An empty id means the logged-in player, so the expected position is 1; the score request below
  // names the second rival and expects 500.
  PlayFabLeaderboardManager::GetPositionOnLeaderboard(PlayFabLeaderboard::Multiplayer, "",
                                                      [&](std::optional<int> p) { position = p; });
  PlayFabLeaderboardManager::GetLeaderboardScoreForPlayer(
      PlayFabLeaderboard::Multiplayer, [&](int s) { score = s; }, board.second->playFabId);
  PlayFabLeaderboardManager::CheckIfPresentOnLeaderboard(
      PlayFabLeaderboard::Multiplayer, [&](bool p) { present = p; }, "");
  // The three requests run side by side. The score starts at -1, so any real score ends its part
  // of the wait.
  ASSERT_TRUE(RunUntil([&] { return position && score >= 0 && present; }));
  EXPECT_EQ(*position, 1);
  EXPECT_EQ(score, 500);
  int own = -1;
  Marivel::PlayFabUserManager::GetStatistic(PlayFabLeaderboard::Multiplayer, [&](int value) { own = value; });
  ASSERT_TRUE(RunUntil([&] { return own >= 0; }));
  EXPECT_EQ(own, 700);
}

TEST(Leaderboards, AbsentPlayer) {
  Board board(std::nullopt);
  // An absent player's position is answered with an empty optional, so its value cannot show
  // whether the answer came. The flag does that, and the starting 42 proves that the callback
  // really cleared it.
  bool positionAnswered = false;
  std::optional<int> position = 42;
  int score = -1;
  // Optionals, because false is a valid answer here and must differ from no answer yet.
  std::optional<bool> mePresent, rivalPresent;
  PlayFabLeaderboardManager::GetPositionOnLeaderboard(PlayFabLeaderboard::Multiplayer, "", [&](std::optional<int> p) {
    position = p;
    positionAnswered = true;
  });
  PlayFabLeaderboardManager::GetLeaderboardScoreForPlayer(
      PlayFabLeaderboard::Multiplayer, [&](int s) { score = s; }, "");
  PlayFabLeaderboardManager::CheckIfPresentOnLeaderboard(
      PlayFabLeaderboard::Multiplayer, [&](bool p) { mePresent = p; }, "");
  // The presence of another id is that player's own, not the logged-in player's.
  PlayFabLeaderboardManager::CheckIfPresentOnLeaderboard(
      PlayFabLeaderboard::Multiplayer, [&](bool p) { rivalPresent = p; }, board.first->playFabId);
  ASSERT_TRUE(RunUntil([&] { return positionAnswered && score >= 0 && mePresent && rivalPresent; }));
  EXPECT_FALSE(position.has_value());
  // A player without an entry gets score 0, and the statistic below reads 0 as well, while the
  // position stays empty.
  EXPECT_EQ(score, 0);
  int own = -1;
  Marivel::PlayFabUserManager::GetStatistic(PlayFabLeaderboard::Multiplayer, [&](int value) { own = value; });
  ASSERT_TRUE(RunUntil([&] { return own >= 0; }));
  EXPECT_EQ(own, 0);
  EXPECT_FALSE(*mePresent);
  EXPECT_TRUE(*rivalPresent);
}

TEST(Leaderboards, PrizeTables) {
  PlayerBackendSession session;
  for (auto prizes :
       {Marivel::PlayFabLeaderboardPrizes::MultiplayerPrizes, Marivel::PlayFabLeaderboardPrizes::ArenaPrizes}) {
    std::optional<Marivel::LeaderboardPrizesModel> table;
    PlayFabLeaderboardManager::GetLeaderboardPrizeTable(prizes,
                                                        [&](const Marivel::LeaderboardPrizesModel& t) { table = t; });
    ASSERT_TRUE(RunUntil([&] { return table.has_value(); }));
    ASSERT_FALSE(table->Items.empty());
    // The rows must cover the places from 1 on without gaps or overlaps: after a row for places 2
    // to 5 the next has to start at 6.
    int next = 1;
    for (const auto& row : table->Items) {
      EXPECT_EQ(row.FromPlace, next);
      EXPECT_LE(row.FromPlace, row.ToPlace);
      EXPECT_FALSE(row.Rewards.empty());
      next = row.ToPlace + 1;
    }
  }
}

TEST(Leaderboards, ReplayNoFailure) {
  backendtest::LocalBackend backend;
  int failures = 0;
  int pages = 0;
  // Two failures use up the first call and the first replay, so the second Reconnect is the one
  // that succeeds. The page callback has to survive both and run once.
  backend.server->FailNextCalls(2);
  PlayFabLeaderboardManager::GetLeaderboard(
      0, PlayFabLeaderboard::Multiplayer, [&](const pf::GetLeaderboardResult&) { ++pages; },
      [&](const pf::PlayFabError&) { ++failures; });
  backendtest::RunFrames();
  backend.Reconnect(); // fails again: the replay has no failure callback
  backend.Reconnect();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(pages, 1);
}

} // namespace
