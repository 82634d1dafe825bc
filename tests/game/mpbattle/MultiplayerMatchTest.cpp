// A match of two clients on one realtime hub: client A dances the real battle over its lobby
// client and the local backend; client B is the other member of the room, whose lobby client
// reports its loading, its presses and its end as its own battle would.

#include "battle/installer/BattleManagerFactory.h"
#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "game/mpbattle/MultiplayerBattleComposition.h"
#include "multiplayer/battle/LobbyMatchLink.h"
#include "multiplayer/battle/MultiplayerBattleManager.h"
#include "multiplayer/battle/PlayFabMatchBackend.h"
#include "multiplayer/battle/PostMultiplayerLeaderboard.h"
#include "platform/photon/realtime/RealtimeHub.h"
#include "tests/backend/user/PlayerBackendSession.h"
#include "tests/battle/manager/BattleTestWorld.h"
#include "tests/multiplayer/lobby/LobbyFixture.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

using FlowTesting::MakeEvent;
using Multiplayer::MultiplayerBattleManager;
using Multiplayer::PostMultiplayerLeaderboard;

// SetUp leaves A with a registered battle manager and B present only as a lobby client, so each
// test decides when B loads, scores, finishes or leaves. Nothing moves between the clients unless
// the hub is pumped, which Run() does on every frame.
class OnlineMatch : public ::testing::Test {
protected:
  void SetUp() override {
    w.SetUp();
    w.app->CurrentGameMode = GameMode::Multiplayer;
    w.world.ui->MakeEndObjects();
    Game::MultiplayerBattleComposition::Register();
    a.lobby->SetLocalPlayer(w.account);
    // Both in one room of the first category.
    for (Testing::LobbyPlayer* player : {&a, &b}) {
      // Each lobby step is followed by a pump, because the next step relies on its result: B can
      // join a random room only once A's room exists on the hub.
      player->lobby->Connect();
      hub->Pump();
    }
    a.lobby->SetCurrentRoomModel(settings.Rooms[0]);
    a.lobby->JoinOrCreateRoom(settings.Rooms[0].RoomName, std::string("Night"), 0, 1000);
    hub->Pump();
    b.lobby->JoinRandomRoom(0, 0);
    hub->Pump();
    ASSERT_TRUE(a.lobby->InRoom() && b.lobby->InRoom());
    // Keeps the latest score that reaches B under A's id, "Player1". The field starts at -1, so a
    // positive value proves that a message arrived.
    b.lobby->OnRemotePlayerBattleDataRefreshedEvent.Add([this](const RemoteBattleStats& stats) {
      if (stats.PlayerId() == "Player1") scoreSeenByB = stats.Score();
    });

    // The backend opened the match when A entered it.
    bool started = false;
    // The answer comes through a callback, so frames run until it does; a refused start leaves the
    // flag false and fails the assertion after 2 seconds.
    PlayFabCloudScriptManager::StartMultiplayerMatch([&](bool ok) { started = ok; });
    ASSERT_TRUE(Run([&] { return started; }, 2.0f));

    remote = std::make_shared<BasePlayer>("Rival");
    // The rival in A's battle carries the id of B's account, which ties the stats B sends to this
    // player.
    remote->SetPlayerId(b.account->PlayerId());
    w.app->MultiplayerPlayers = {remote};
    a.lobby->StartDance(w.level->Id, {"Player1", b.account->PlayerId()}, Application::ApplicationScenes::GameScene1,
                        GameMode::Multiplayer);
    hub->Pump();

    // One ratio for each of the three taps planned below.
    w.local->ratios = {0.95f, 0.95f, 0.95f};
    w.dispatcher = std::make_shared<EventsDispatcher>(std::vector<EventModelPtr>{MakeEvent(1, EventTypes::Tap, 2.0f),
                                                                                 MakeEvent(2, EventTypes::Tap, 2.5f),
                                                                                 MakeEvent(3, EventTypes::Tap, 3.0f)},
                                                      w.level);
    // The local account is paired with the controller that plays the ratios above, the rival with
    // one that records what the manager asks of it.
    manager = std::make_shared<MultiplayerBattleManager>(
        w.dispatcher, w.level, BattleManager::Players{{w.account, w.local}, {remote, remoteController}}, nullptr,
        nullptr, std::make_shared<Multiplayer::LobbyMatchLink>(a.lobby),
        std::make_shared<Multiplayer::PlayFabMatchBackend>());
    // Registered under the base type, so a lookup of BattleManager finds this multiplayer one.
    Common::Container::ContainerManager::AddOrReplace<BattleManager>(manager);
  }
  void TearDown() override {
    // TearDown also runs after a fatal failure in SetUp, when the manager may not have been made
    // yet.
    if (manager != nullptr) manager->Dispose();
  }
  // Frames with the hub serviced, until `done` or `seconds` of game time.
  bool Run(const std::function<bool()>& done, float seconds) {
    // The condition is checked after the pump and before the tick, so one that already holds costs
    // no game time. A condition that is always false turns the call into a plain wait: 0.5 seconds
    // is about ten frames.
    for (float t = 0.0f; t < seconds; t += 0.05f) {
      hub->Pump();
      if (done()) return true;
      engine::Engine::Tick(0.05f);
    }
    // Delivers what the last tick sent before the final check.
    hub->Pump();
    return done();
  }
  // Null until the ranking has been added to the end view, so the tests can poll it.
  PostMultiplayerLeaderboard* Ranking() const {
    engine::GameObject* view = w.world.ui->gameEnd->FindChild("PostMultiplayerLeaderboard");
    return view != nullptr ? view->GetComponent<PostMultiplayerLeaderboard>() : nullptr;
  }
  // Refreshes first, so the number is the backend's count and not one left in the account from
  // earlier.
  std::uint64_t MultiplayerPlayed() {
    bool done = false;
    PlayFabUserManager::RefreshMultiplayerStats([&] { done = true; });
    EXPECT_TRUE(Run([&] { return done; }, 2.0f));
    return w.account->MultiplayerStats.MultiplayerPlayed;
  }

  backendtest::PlayerBackendSession session;
  FlowTesting::BattleTestWorld w;
  std::shared_ptr<platform::photon::realtime::RealtimeHub> hub =
      std::make_shared<platform::photon::realtime::RealtimeHub>();
  // Declared after the hub and before the two players, since members are built in this order and
  // both players take the hub and the settings.
  MultiplayerSettings settings = Testing::TwoCategories();
  Testing::LobbyPlayer a{hub, "a", settings};
  Testing::LobbyPlayer b{hub, "b", settings};
  std::shared_ptr<BasePlayer> remote;
  std::shared_ptr<Testing::ScriptedController> remoteController = std::make_shared<Testing::ScriptedController>("B");
  std::shared_ptr<MultiplayerBattleManager> manager;
  float scoreSeenByB = -1.0f;
};

TEST_F(OnlineMatch, TwoClients) {
  // A waits for B's battle to load.
  ASSERT_TRUE(Run([&] { return !a.lobby->SceneLoadedPlayers().empty(); }, 5.0f));
  // A's own loading is reported by now, yet the battle stays unshown until B reports its loading
  // too.
  EXPECT_EQ(w.world.ui->showCalls, 0);
  b.lobby->SendGameSceneLoaded();
  ASSERT_TRUE(Run([&] { return w.world.ui->showCalls == 1; }, 1.0f));

  // B presses its markers at the planned times, outscoring A.
  const std::string bId = b.account->PlayerId();
  for (int press = 1; press <= 3; ++press) {
    // Each message carries the total so far, not the gain: 1, 2 and 3 million. The manager must
    // replace the old value, ending at 3 million; adding them up would give 6.
    b.lobby->SendBattleStats(RemoteBattleStats(bId, 1.0e6f * static_cast<float>(press), press, 0, 0, 0, 0, press));
    b.lobby->SendHasMissedStats(RemoteMissedStats(bId, false));
    // Half a second matches the spacing of the planned taps.
    Run([] { return false; }, 0.5f);
  }
  EXPECT_EQ(manager->GetBattleStats()->GetStat(bId)->TotalScore(), 3.0e6f);
  // One continue for each message that reported no miss.
  EXPECT_EQ(remoteController->continued, 3);

  ASSERT_TRUE(Run([&] { return manager->IsWaitingForOthers(); }, 30.0f));
  EXPECT_GT(scoreSeenByB, 0.0f); // A's results reached B
  b.lobby->SendFinishedDancing();
  ASSERT_TRUE(Run([&] { return !manager->IsWaitingForOthers(); }, 1.0f));

  // The refreshes stay pending until AnswerAll() is called, so the wait ends when both are queued
  // or when the ranking is already up.
  ASSERT_TRUE(Run([&] { return w.world.refresh->pending.size() == 2 || Ranking() != nullptr; }, 10.0f));
  w.world.refresh->AnswerAll();
  ASSERT_TRUE(Run([&] { return Ranking() != nullptr; }, 2.0f));
  ASSERT_EQ(Ranking()->Items().size(), 2u);
  EXPECT_EQ(Ranking()->Items()[0]->NameText()->GetText(), "Rival");
  // Places count from 0, so 1 puts A second, behind the rival.
  EXPECT_EQ(manager->GetPlayerPlace0("Player1"), 1);
  // The score screen opens from the ranking's next button, and the count must still be 1 after the
  // timeout has run out.
  Ranking()->NextButton()->OnClick().Invoke();
  EXPECT_EQ(w.world.ui->scoreScreen.shows, 1);

  // The match was counted once, and the timeout armed at the song's end changed nothing.
  Run([] { return false; }, MultiplayerBattleManager::END_MATCH_TIMEOUT + 1.0f);
  EXPECT_EQ(MultiplayerPlayed(), 1u);
  EXPECT_EQ(w.world.ui->scoreScreen.shows, 1);
}

TEST_F(OnlineMatch, LeaverHoldsNobody) {
  b.lobby->SendGameSceneLoaded();
  ASSERT_TRUE(Run([&] { return w.world.ui->showCalls == 1; }, 5.0f));
  // Gives B a score before it leaves, and B never sends that it finished dancing, so only its
  // departure or the time limit can release A.
  b.lobby->SendBattleStats(RemoteBattleStats(b.account->PlayerId(), 500.0f, 1, 0, 0, 0, 0, 1));
  Run([] { return false; }, 0.5f);
  b.lobby->LeaveRoom();
  // The manager reports the departure to the rival's controller once.
  ASSERT_TRUE(Run([&] { return remoteController->broken == 1; }, 2.0f));
  // The song ends; A waits for nobody who left (at most the limit).
  ASSERT_TRUE(Run([&] { return w.world.refresh->pending.size() == 2 || Ranking() != nullptr; },
                  30.0f + MultiplayerBattleManager::END_MATCH_TIMEOUT));
  w.world.refresh->AnswerAll();
  ASSERT_TRUE(Run([&] { return Ranking() != nullptr; }, 2.0f));
  // B is still ranked with its last score.
  EXPECT_EQ(Ranking()->Items().size(), 2u);
  EXPECT_EQ(MultiplayerPlayed(), 1u);
}

TEST_F(OnlineMatch, FactoryMakesMatch) {
  const auto made = BattleManagerFactory::Create(GameMode::Multiplayer, w.dispatcher, w.level,
                                                 BattleManager::Players{{w.account, w.local}}, nullptr, nullptr);
  ASSERT_NE(dynamic_cast<MultiplayerBattleManager*>(made.get()), nullptr);
  // TearDown disposes only the fixture's own manager, so this second one has to be disposed here.
  made->Dispose();
}

} // namespace
} // namespace Marivel
