/*
 * Plays a match between three lobbies in one room, from the master's start through scene loading
 * and battle events to the end. The lobbies exchange events through the hub, and each keeps its
 * own lists of chosen, loaded and finished players, which decide when its local events fire. The
 * tests cover the normal course, players who leave midway, and messages that must be dropped
 * because of their sender or payload. Handlers are connected before the Pump that delivers the
 * messages they are meant to see.
 */
#include "tests/multiplayer/lobby/LobbyFixture.h"

#include "engine/core/Debug.h"
#include "multiplayer/protocol/NetworkParameters.h"

namespace Marivel::Testing {
namespace {

using platform::photon::realtime::Hashtable;
using platform::photon::realtime::RaiseEventOptions;
using platform::photon::realtime::ReceiverGroup;
using platform::photon::realtime::SendOptions;

struct Match : Lobbies {
  // Player a creates the room and is therefore the master client, the one member whose match start
  // the others accept.
  void SetUp() override { Room({&b, &c}); }

  void Start(std::vector<std::string> dancers) {
    a.lobby->StartDance(4, std::move(dancers), Application::ApplicationScenes::HipHop, GameMode::Multiplayer);
    Pump();
  }
};

TEST_F(Match, DanceStartReachesTheChosenOnly) {
  std::vector<int> started(3, 0);
  engine::ConnectionList connections;
  for (int i = 0; i < 3; ++i) {
    LobbyPlayer* player = std::array{&a, &b, &c}[i];
    // The index is captured by value because it changes with each pass, while the counters are
    // shared by reference. The connection list keeps the handlers attached until the test ends.
    connections.Add(player->lobby->OnMasterClientStartedDanceEvent.Connect([&started, i](const RemoteMatchData& match) {
      EXPECT_EQ(match.StageId(), 4);
      ++started[i];
    }));
  }
  engine::LogCapture log;
  Start({"player-a", "player-b"});
  EXPECT_EQ(started, (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(b.lobby->SelectedPlayersIds(), (std::vector<std::string>{"player-a", "player-b"}));
  // The start reaches c as well, as the log line below shows, but c is not among the chosen: it
  // raises no event and stores no ids.
  EXPECT_TRUE(c.lobby->SelectedPlayersIds().empty());
  EXPECT_TRUE(log.Contains("isChosenForMatch: False"));
}

TEST_F(Match, StartsWhenEveryChosenDancerLoaded) {
  Start({"player-a", "player-b"});
  // b reports before a's battle listens; a's own report then completes the start on a.
  int aStarted = 0;
  int bStarted = 0;
  // The report of b arrives at a with no handler attached. It is remembered, so a's own report
  // later brings the count to two of two.
  b.lobby->SendGameSceneLoaded();
  Pump();
  auto aConnection = a.lobby->OnAllPlayersLoadedGameSceneEvent.Connect([&] { ++aStarted; });
  auto bConnection = b.lobby->OnAllPlayersLoadedGameSceneEvent.Connect([&] { ++bStarted; });
  EXPECT_EQ(aStarted, 0);
  a.lobby->SendGameSceneLoaded();
  Pump();
  EXPECT_EQ(aStarted, 1);
  EXPECT_EQ(bStarted, 1);
  // Completing the start empties the list, so that a following match does not count old reports.
  EXPECT_TRUE(a.lobby->SceneLoadedPlayers().empty());
  // A repeated report adds nothing but runs the check again.
  b.lobby->SendGameSceneLoaded();
  Pump();
  // The late report stands alone in the emptied list. One of two chosen players is not enough for
  // a second start, which would have cleared the list again.
  EXPECT_EQ(a.lobby->SceneLoadedPlayers(), std::vector<std::string>{"player-b"});
}

TEST_F(Match, LeaverWhileLoadingReleasesTheOthers) {
  Start({"player-a", "player-b", "player-c"});
  int started = 0;
  auto connection = a.lobby->OnAllPlayersLoadedGameSceneEvent.Connect([&] { ++started; });
  a.lobby->SendGameSceneLoaded();
  b.lobby->SendGameSceneLoaded();
  Pump();
  // Two of the three chosen players have loaded, so the start still waits for c.
  EXPECT_EQ(started, 0);
  c.lobby->LeaveRoom();
  Pump();
  EXPECT_EQ(started, 1);
  // The leaver is taken off the chosen list. Both remaining names have already reported, so the
  // departure itself completes the start.
  EXPECT_EQ(a.lobby->SelectedPlayersIds(), (std::vector<std::string>{"player-a", "player-b"}));
  // The loading watch ended with the start: a later leaver runs nothing.
  EXPECT_EQ(a.lobby->OnRemotePlayerLeftRoomEvent.Count(), 0);
}

// Loading waits for the chosen players, but the end waits for the members of the room. Two reports
// among three members are not enough; once c has left, two of two are.
TEST_F(Match, EndsWhenEveryMemberFinishedOrLeft) {
  Start({"player-a", "player-b"});
  std::vector<int> finished(2, 0);
  auto aConnection = a.lobby->OnAllPlayersFinishedDancingEvent.Connect([&] { ++finished[0]; });
  auto bConnection = b.lobby->OnAllPlayersFinishedDancingEvent.Connect([&] { ++finished[1]; });
  a.lobby->SendFinishedDancing();
  b.lobby->SendFinishedDancing();
  Pump();
  // c was not chosen and never reports: nobody ends yet.
  EXPECT_EQ(finished, (std::vector<int>{0, 0}));
  c.lobby->LeaveRoom();
  Pump();
  EXPECT_EQ(finished, (std::vector<int>{1, 1}));
  EXPECT_TRUE(a.lobby->FinishedDancingPlayers().empty());
  EXPECT_EQ(a.lobby->OnRemotePlayerLeftRoomEvent.Count(), 0);
}

TEST_F(Match, BattleEventsAndStickersReachTheOthers) {
  std::vector<std::string> seen;
  engine::ConnectionList connections;
  connections.Add(b.lobby->OnRemotePlayerBattleDataRefreshedEvent.Connect(
      [&](const RemoteBattleStats& stats) { seen.push_back(stats.PlayerId() + " " + std::to_string(stats.Score())); }));
  connections.Add(b.lobby->OnRemotePlayerHasMissedRefreshedEvent.Connect([&](const RemoteMissedStats& stats) {
    seen.push_back(stats.PlayerId + (stats.HasMissed ? " missed" : " hit"));
  }));
  connections.Add(b.lobby->OnRemotePlayerSendStickerEvent.Connect(
      [&](const std::string& sender, const std::string& key) { seen.push_back(sender + " " + key); }));
  a.lobby->SendBattleStats(RemoteBattleStats("player-a", 1234.5f, 3, 0, 0, 1, 1, 1));
  a.lobby->SendHasMissedStats(RemoteMissedStats("player-a", true));
  a.lobby->SendSticker(RemoteStickerData("player-a", "Stickers/Fire"));
  Pump();
  // The three events arrive in the order they were sent. std::to_string prints six decimals, so
  // 1234.5 reads as 1234.500000.
  EXPECT_EQ(seen, (std::vector<std::string>{"player-a 1234.500000", "player-a missed", "player-a Stickers/Fire"}));
}

TEST_F(Match, EventsClaimingAnotherSenderAreDropped) {
  std::vector<std::string> seen;
  engine::ConnectionList connections;
  connections.Add(a.lobby->OnRemotePlayerBattleDataRefreshedEvent.Connect(
      [&](const RemoteBattleStats& stats) { seen.push_back("stats " + stats.PlayerId()); }));
  connections.Add(a.lobby->OnRemotePlayerSendStickerEvent.Connect(
      [&](const std::string& sender, const std::string&) { seen.push_back("sticker " + sender); }));
  connections.Add(
      b.lobby->OnMasterClientStartedDanceEvent.Connect([&](const RemoteMatchData&) { seen.push_back("start"); }));
  engine::LogCapture log;
  // c speaks in b's name, and starts a match without being the master.
  c.lobby->SendBattleStats(RemoteBattleStats("player-b", 99999, 0, 0, 0, 0, 0, 0));
  c.lobby->SendSticker(RemoteStickerData("player-b", "Stickers/Fire"));
  // Raised directly on the client, because SendGameSceneLoaded takes no player id that could name
  // somebody else.
  c.client->RaiseEvent(NetworkingLobby::ON_PLAYER_LOADED_GAME_SCENE, Hashtable{{"PlayerId", std::string("player-b")}},
                       RaiseEventOptions{ReceiverGroup::Others, {}}, SendOptions::SendReliable);
  // Player b is named as chosen and is listening, so the start can fail only because c is not the
  // master.
  c.client->RaiseEvent(NetworkingLobby::ON_DANCE_STARTED_EVENT,
                       RemoteMatchData(1, {"player-b"}, Application::ApplicationScenes::HipHop, GameMode::Multiplayer)
                           .ToNetworkHashtable(),
                       RaiseEventOptions{ReceiverGroup::All, {}}, SendOptions::SendReliable);
  Pump();
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(a.lobby->SceneLoadedPlayers().empty());
  // Empty lists alone could also mean that nothing was delivered. The warnings prove that the
  // events arrived and tell why each kind was refused.
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning, "[Photon] Dropped event 2 from #3: its PlayerId is not the sender's"));
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning, "[Photon] Dropped a match start from #3, who is not the master client"));
}

TEST_F(Match, UndecodablePayloadsAreDropped) {
  int seen = 0;
  auto connection = a.lobby->OnRemotePlayerBattleDataRefreshedEvent.Connect([&](const RemoteBattleStats&) { ++seen; });
  Hashtable stats = RemoteBattleStats("player-b", 5, 0, 0, 0, 0, 0, 0).ToNetworkHashtable();
  // Replaces the float score with an integer. The sender is correct, so the wrong type is the sole
  // reason for dropping the event.
  stats.Set("TotalScore", 5);
  b.client->RaiseEvent(NetworkingLobby::ON_BATTLE_STATS_CHANGED_EVENT, stats, {}, SendOptions::SendReliable);
  // An event without a payload names no player, so nobody is added to the finished list.
  b.client->RaiseEvent(NetworkingLobby::ON_PLAYER_FINISHED_DANCING, std::nullopt, {}, SendOptions::SendReliable);
  b.client->RaiseEvent(99, Hashtable{{"PlayerId", std::string("player-b")}}, {}, SendOptions::SendReliable);
  Pump();
  EXPECT_EQ(seen, 0);
  EXPECT_TRUE(a.lobby->FinishedDancingPlayers().empty());
}

TEST_F(Match, RefusedSendsRaiseEventFailed) {
  c.lobby->LeaveRoom();
  Pump();
  int failed = 0;
  auto connection = c.lobby->EventFailedEvent.Connect([&] { ++failed; });
  c.lobby->SendBattleStats(RemoteBattleStats("player-c", 1, 0, 0, 0, 0, 0, 0));
  c.lobby->SendHasMissedStats(RemoteMissedStats("player-c", false));
  c.lobby->SendGameSceneLoaded();
  c.lobby->SendFinishedDancing();
  c.lobby->SendSticker(RemoteStickerData("player-c", "Stickers/Fire"));
  c.lobby->StartDance(1, {"player-c"}, Application::ApplicationScenes::HipHop, GameMode::Multiplayer);
  // Nothing is pumped before this check, so the failures are raised during the calls themselves.
  // Six calls give a count of five, which pins down which sends report a refusal.
  EXPECT_EQ(failed, 5);
  // The refused calls must not leave a listener waiting for leavers of a match that never began.
  EXPECT_EQ(c.lobby->OnRemotePlayerLeftRoomEvent.Count(), 0);
}

} // namespace
} // namespace Marivel::Testing
