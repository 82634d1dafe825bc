/*
 * Drives matches against fakes: a test builds a manager, raises the lobby's events by hand in
 * place of real peers, lets engine time run and then reads what the lobby, backend and views
 * recorded. A full match follows a fixed order: wait for the scene-loaded report, raise the
 * all-loaded event, feed the rival's results, wait for the finished-dancing report, then raise the
 * all-finished event or let the timeout pass. Tests about places, scores or peer checks skip the
 * song and work on the manager's battle stats directly.
 */
#include "multiplayer/battle/MultiplayerBattleManager.h"

#include "engine/core/Time.h"
#include "foundation/analytics/GameEvents.h"
#include "foundation/events/EventHolder.h"
#include "foundation/popups/WarningPopupView.h"
#include "tests/foundation/dialogs/DialogTestScene.h"
#include "tests/multiplayer/battle/MatchFakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Marivel {
namespace {

using FlowTesting::BattleTestWorld;
using FlowTesting::MakeEvent;
using MatchTesting::MatchWorld;
using Multiplayer::MultiplayerBattleManager;
using Multiplayer::PostMultiplayerLeaderboard;

class MatchBattle : public ::testing::Test {
protected:
  void SetUp() override {
    m.SetUp();
    GameLevelReward reward;
    reward.Id = "SC";
    reward.Amount = 40;
    // A single reward, so that the whole-match test can expect exactly one on the score screen.
    m.backend->rewards = {reward};
    Common::EventsSystem::EventHolder<GameEvents>::Dispatcher().AddListener<int>(
        GameEvents::MultiplayerLevelComplete, [this](const int& place) { places.push_back(place); });
  }
  void TearDown() override {
    // The manager is null when a test built no match. A test that disposed its manager itself gets
    // a second Dispose here, which therefore has to do no harm.
    if (m.manager != nullptr) {
      m.manager->Dispose();
    }
    // The time scale is global and the refused-send test brings it to 0. Without this reset, a
    // test that stopped at a failed assertion there would leave later tests waiting on frozen
    // time.
    engine::Time::SetTimeScale(1.0f);
  }
  // Three Taps the local player hits perfectly and the bot misses.
  MultiplayerBattleManager& BuildMatch(bool withHuman = true) {
    m.w.local->ratios = {0.95f, 0.95f, 0.95f};
    m.w.bot->ratios = {-1.0f, -1.0f, -1.0f};
    // Three markers are also the limit for peer results: a combo of 3 is accepted further down and
    // one of 4 is refused.
    return m.Build(
        {MakeEvent(1, EventTypes::Tap, 2.0f), MakeEvent(2, EventTypes::Tap, 2.5f), MakeEvent(3, EventTypes::Tap, 3.0f)},
        withHuman);
  }
  // Returns whether the condition came true within the given seconds. With a condition that stays
  // false it serves as a plain wait, and those callers ignore the result.
  static bool RunUntil(const std::function<bool()>& done, float seconds = 40.0f) {
    return BattleTestWorld::RunUntil(done, seconds);
  }
  // Gives null while there is no end screen, no ranking object below it or no component on that
  // object, so callers assert the result before using it.
  PostMultiplayerLeaderboard* Ranking() const {
    engine::GameObject* end = m.w.world.ui->gameEnd.Get();
    engine::GameObject* view = end != nullptr ? end->FindChild("PostMultiplayerLeaderboard") : nullptr;
    return view != nullptr ? view->GetComponent<PostMultiplayerLeaderboard>() : nullptr;
  }

  MatchWorld m;
  std::vector<int> places;
};

// With no human rival there is nobody to wait for: the battle view shows without an all-loaded
// event, yet the lobby still receives one scene-loaded report and one ready mark, which is false.
TEST_F(MatchBattle, BotsOnlyStartAtOnce) {
  BuildMatch(false);
  ASSERT_TRUE(RunUntil([&] { return m.w.world.ui->showCalls > 0; }, 5.0f));
  EXPECT_EQ(m.lobby->sceneLoaded, 1);
  EXPECT_EQ(m.lobby->readyMarks, std::vector<bool>{false});
  EXPECT_FALSE(m.w.hp->Enabled());
}

TEST_F(MatchBattle, WaitsForAllLoaded) {
  BuildMatch();
  ASSERT_TRUE(RunUntil([&] { return m.lobby->sceneLoaded == 1; }, 5.0f));
  // Two seconds pass without the event, which shows that the scene-loaded report alone does not
  // start the battle.
  RunUntil([] { return false; }, 2.0f);
  EXPECT_EQ(m.w.world.ui->showCalls, 0);
  m.lobby->OnAllPlayersLoadedGameSceneEvent.Invoke();
  // No frame runs between the event and this check, so the start has to happen inside the event
  // call.
  EXPECT_EQ(m.w.world.ui->showCalls, 1);
  // A late second report starts nothing more.
  m.lobby->OnAllPlayersLoadedGameSceneEvent.Invoke();
  EXPECT_EQ(m.w.world.ui->showCalls, 1);
}

TEST_F(MatchBattle, WholeMatch) {
  BuildMatch();
  ASSERT_TRUE(RunUntil([&] { return m.lobby->sceneLoaded == 1; }, 5.0f));
  m.lobby->OnAllPlayersLoadedGameSceneEvent.Invoke();
  // The rival outscores the local player.
  m.lobby->OnRemotePlayerBattleDataRefreshedEvent.Invoke(MatchWorld::Result("Player2", 1.0e6f + 0.9f, 3));
  ASSERT_TRUE(RunUntil([&] { return m.lobby->finishedDancing == 1; }));
  // After every rated marker of the local player: its results, then hit or miss.
  ASSERT_GE(m.lobby->sentMisses.size(), 3u);
  EXPECT_EQ(m.lobby->sentMisses.front(), std::make_pair(std::string("Player1"), false));
  for (const RemoteBattleStats& sent : m.lobby->sentStats) {
    EXPECT_EQ(sent.PlayerId(), "Player1"); // never the bot's or the rival's
  }
  // The local dance is over, but the rival may still change the places, so nothing has gone to the
  // backend yet.
  EXPECT_TRUE(m.manager->IsWaitingForOthers());
  EXPECT_TRUE(m.backend->finishes.empty());

  m.lobby->OnAllPlayersFinishedDancingEvent.Invoke();
  // The waiting flag drops within the event call itself, while the result is sent some frames
  // later; hence the run that follows.
  EXPECT_FALSE(m.manager->IsWaitingForOthers());
  ASSERT_TRUE(RunUntil([&] { return m.w.world.refresh->pending.size() == 2; }, 5.0f));
  ASSERT_EQ(m.backend->finishes.size(), 1u);
  EXPECT_EQ(m.backend->finishes[0].ownerLevel, 12);
  // This place counts from 1, unlike GetPlayerPlace0. The rival's million puts the local player
  // second of three dancers: Player1, Player2 and the bot.
  EXPECT_EQ(m.backend->finishes[0].place, 2);
  EXPECT_EQ(m.backend->finishes[0].amount, 3);
  EXPECT_EQ(places, std::vector<int>{2});
  // Only first place counts as a win, so the rival's dancer reacts positively and the local one,
  // in second place, negatively.
  EXPECT_EQ(m.remoteController->reactions, std::vector<DanceReaction>{DanceReaction::Positive});
  EXPECT_EQ(m.w.local->reactions, std::vector<DanceReaction>{DanceReaction::Negative});

  // Both pending refreshes are answered before the ranking is looked up.
  m.w.world.refresh->AnswerAll();
  PostMultiplayerLeaderboard* ranking = Ranking();
  ASSERT_NE(ranking, nullptr);
  ASSERT_EQ(ranking->Items().size(), 3u);
  // The best row comes first and carries the rival's display name, not its id Player2.
  EXPECT_EQ(ranking->Items()[0]->NameText()->GetText(), "Rival");
  // The score screen stays back until the ranking's Next button is clicked, so the two are not
  // shown together.
  EXPECT_EQ(m.w.world.ui->scoreScreen.shows, 0);
  ranking->NextButton()->OnClick().Invoke();
  EXPECT_EQ(m.w.world.ui->scoreScreen.shows, 1);
  ASSERT_EQ(m.w.world.ui->scoreScreen.shownRewards.size(), 1u);

  // The timeout that was armed at the song's end finds nothing left to do.
  RunUntil([] { return false; }, MultiplayerBattleManager::END_MATCH_TIMEOUT + 1.0f);
  EXPECT_EQ(m.backend->finishes.size(), 1u);
  EXPECT_EQ(m.w.world.ui->scoreScreen.shows, 1);
}

TEST_F(MatchBattle, SilentPeerTimesOut) {
  BuildMatch();
  ASSERT_TRUE(RunUntil([&] { return m.lobby->sceneLoaded == 1; }, 5.0f));
  m.lobby->OnAllPlayersLoadedGameSceneEvent.Invoke();
  m.lobby->OnRemotePlayerBattleDataRefreshedEvent.Invoke(MatchWorld::Result("Player2", 10.0f));
  // The id differs from Player2 in case and must still find the same dancer, whose controller is
  // then broken once.
  m.lobby->OnRemotePlayerLeftRoomEvent.Invoke("PLAYER2");
  EXPECT_EQ(m.remoteController->broken, 1);
  ASSERT_TRUE(RunUntil([&] { return m.lobby->finishedDancing == 1; }));
  // Half a second short of the timeout the end has not begun; the next wait covers the remainder
  // and the frames up to the backend call.
  RunUntil([] { return false; }, MultiplayerBattleManager::END_MATCH_TIMEOUT - 0.5f);
  EXPECT_EQ(m.w.world.camera->finishes, 0);
  ASSERT_TRUE(RunUntil([&] { return !m.backend->finishes.empty(); }, 4.0f));
  // The bot missed everything and the rival stopped at 10 points, so three perfect hits take first
  // place.
  EXPECT_EQ(m.backend->finishes[0].place, 1);
  // The leaver is still ranked with its last score; a late handshake changes nothing.
  EXPECT_EQ(m.backend->finishes[0].amount, 3);
  m.lobby->OnAllPlayersFinishedDancingEvent.Invoke();
  // A result that comes after the places were taken changes none of them.
  m.lobby->OnRemotePlayerBattleDataRefreshedEvent.Invoke(MatchWorld::Result("Player2", 1.0e8f));
  EXPECT_EQ(m.manager->GetPlayerPlace0("Player1"), 0);
  // Leaves time for a second finish to show itself, if the late handshake had started one.
  RunUntil([] { return false; }, 3.0f);
  EXPECT_EQ(m.backend->finishes.size(), 1u);
  EXPECT_EQ(m.w.world.camera->finishes, 1);
}

TEST_F(MatchBattle, ScoreCutTowardZero) {
  auto& manager = BuildMatch(false);
  // The fraction is dropped, not rounded: 1234.9 is sent as 1234, where rounding would give 1235.
  manager.GetBattleStats()->GetStat("Player1")->SetTotalScore(1234.9f);
  manager.FinishGame();
  EXPECT_EQ(m.backend->scores, std::vector<int>{1234});
  // Finishing again is ignored, so one match yields one backend result.
  manager.FinishGame();
  EXPECT_EQ(m.backend->finishes.size(), 1u);
}

TEST_F(MatchBattle, PeerResultsChecked) {
  auto& manager = BuildMatch();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    RemoteBattleStats stats;
  };
  // Two ratings of one kind and two of another make four, one more than the level's three markers.
  const RemoteBattleStats tooManyMarkers = MatchWorld::Result("Player2", 50.0f, 2, 2);
  const Case refused[] = {
      {"the local player", MatchWorld::Result("Player1", 50.0f)},
      {"a bot", MatchWorld::Result("Bot1", 50.0f)},
      {"no dancer", MatchWorld::Result("Stranger", 50.0f)},
      {"a negative score", MatchWorld::Result("Player2", -5.0f)},
      {"no number", MatchWorld::Result("Player2", nan)},
      {"an endless score", MatchWorld::Result("Player2", std::numeric_limits<float>::infinity())},
      {"more ratings than markers", tooManyMarkers},
      {"a combo longer than the level", MatchWorld::Result("Player2", 50.0f, 4)},
  };
  // Scores start at 0, so a refused result that got through to any dancer would show. The valid
  // result is sent after this loop because its 50 points would break the zero checks.
  for (const Case& c : refused) {
    m.lobby->OnRemotePlayerBattleDataRefreshedEvent.Invoke(c.stats);
    for (const auto& stat : manager.GetBattleStats()->Stats) {
      EXPECT_EQ(stat->TotalScore(), 0.0f) << c.what;
    }
  }
  // A member who left the room is no longer heard.
  m.lobby->members = {"Player1"};
  m.lobby->OnRemotePlayerBattleDataRefreshedEvent.Invoke(MatchWorld::Result("Player2", 50.0f));
  EXPECT_EQ(manager.GetBattleStats()->GetStat("Player2")->TotalScore(), 0.0f);

  // With the rival back among the members, the same kind of result is accepted.
  m.lobby->members = {"Player1", "Player2"};
  m.lobby->OnRemotePlayerBattleDataRefreshedEvent.Invoke(MatchWorld::Result("Player2", 50.0f, 3));
  const auto rival = manager.GetBattleStats()->GetStat("Player2");
  EXPECT_EQ(rival->TotalScore(), 50.0f);
  EXPECT_EQ(rival->PerfectCount, 3);
  // One update in the whole test: the refused results did not touch the score view either.
  EXPECT_EQ(m.w.world.ui->scoreViewUpdates, 1);
}

// The order is 500, 300, 300. Player1 and Player2 tie and keep the order in which they entered the
// battle, giving places 1 and 2 counted from 0. An unknown id gives -1, which must not be used as
// an index.
TEST_F(MatchBattle, TiesKeepBattleOrder) {
  auto& manager = BuildMatch();
  manager.GetBattleStats()->GetStat("Player1")->SetTotalScore(300.0f);
  manager.GetBattleStats()->GetStat("Player2")->SetTotalScore(300.0f);
  manager.GetBattleStats()->GetStat("Bot1")->SetTotalScore(500.0f);
  EXPECT_EQ(manager.GetPlayerPlace0("Bot1"), 0);
  EXPECT_EQ(manager.GetPlayerPlace0("Player1"), 1);
  EXPECT_EQ(manager.GetPlayerPlace0("Player2"), 2);
  EXPECT_EQ(manager.GetPlayerPlace0("Nobody"), -1);
  EXPECT_TRUE(manager.HasWon("Bot1"));
  EXPECT_FALSE(manager.HasWon("Player1"));
}

TEST_F(MatchBattle, RemoteMissBreaks) {
  BuildMatch();
  ASSERT_TRUE(RunUntil([&] { return m.lobby->sceneLoaded == 1; }, 5.0f));
  m.lobby->OnAllPlayersLoadedGameSceneEvent.Invoke();
  // The lower-case id still reaches Player2 and breaks its dance; the hit that follows continues
  // it. A miss and a departure of someone who is no dancer add nothing, so both counters stay at
  // 1.
  m.lobby->OnRemotePlayerHasMissedRefreshedEvent.Invoke(RemoteMissedStats("player2", true));
  m.lobby->OnRemotePlayerHasMissedRefreshedEvent.Invoke(RemoteMissedStats("Player2", false));
  m.lobby->OnRemotePlayerHasMissedRefreshedEvent.Invoke(RemoteMissedStats("Stranger", true));
  m.lobby->OnRemotePlayerLeftRoomEvent.Invoke("Stranger");
  EXPECT_EQ(m.remoteController->broken, 1);
  EXPECT_EQ(m.remoteController->continued, 1);
}

TEST_F(MatchBattle, RefusedSendFreezes) {
  // The popup is fetched from this dialog manager, so it has to exist before the send is refused.
  dialogtest::MakeDialogManager();
  auto& manager = BuildMatch(false);
  m.lobby->refuseSends = true;
  // Sending straight through the lobby triggers the failure without playing a song. Time stops
  // within the call, and OK must restore it before leaving the battle.
  m.lobby->SendFinishedDancing();
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  auto dialogs = Common::Container::ContainerManager::Get<DialogManager>();
  WarningPopupView* popup = dialogs->GetDialog<WarningPopupView>();
  ASSERT_NE(popup, nullptr);
  popup->OkButton()->OnClick().Invoke();
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(m.w.world.ui->quits, 1);
  (void)manager;
}

TEST_F(MatchBattle, DisposeUnsubscribes) {
  auto& manager = BuildMatch();
  ASSERT_TRUE(RunUntil([&] { return m.lobby->sceneLoaded == 1; }, 5.0f));
  m.lobby->OnAllPlayersLoadedGameSceneEvent.Invoke();
  // Disposes in mid-match, when the handlers are still attached. Each lobby event checked here
  // must have lost its subscribers, or the lobby could call into a manager that is done, and the
  // application's list of match players must be empty.
  manager.Dispose();
  EXPECT_FALSE(m.lobby->OnRemotePlayerBattleDataRefreshedEvent.HasSubscribers());
  EXPECT_FALSE(m.lobby->OnRemotePlayerHasMissedRefreshedEvent.HasSubscribers());
  EXPECT_FALSE(m.lobby->OnRemotePlayerLeftRoomEvent.HasSubscribers());
  EXPECT_FALSE(m.lobby->OnAllPlayersLoadedGameSceneEvent.HasSubscribers());
  EXPECT_FALSE(m.lobby->EventFailedEvent.HasSubscribers());
  EXPECT_TRUE(m.w.app->MultiplayerPlayers.empty());
}

} // namespace
} // namespace Marivel
