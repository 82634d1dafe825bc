/*
 * Lets a test play a whole match without a network: the lobby and the backend note what the battle
 * manager sends and answer within the same call. MatchWorld joins them with the players; its SetUp
 * has to run before Build, which makes the manager from the events of one test. Results the match
 * should receive, such as rewards or refused sends, are set on the public fields beforehand.
 */
#pragma once

// The lobby client and the backend of a match as a test drives them, and a match world: the
// battle fixture of the single-player tests with one remote human and one bot beside the local
// player.

#include "multiplayer/battle/IMatchBackend.h"
#include "multiplayer/battle/IMatchLobby.h"
#include "multiplayer/battle/MultiplayerBattleManager.h"
#include "multiplayer/battle/PostMultiplayerLeaderboard.h"
#include "tests/battle/manager/BattleTestWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace Marivel::MatchTesting {

class FakeMatchLobby : public Multiplayer::IMatchLobby {
public:
  void SendGameSceneLoaded() override { Count(sceneLoaded); }
  void SendBattleStats(const RemoteBattleStats& stats) override {
    // Noted before the answer, so a refused send is in the list too and a test can count the
    // attempts.
    sentStats.push_back(stats);
    Accept();
  }
  void SendHasMissedStats(const RemoteMissedStats& stats) override {
    sentMisses.emplace_back(stats.PlayerId, stats.HasMissed);
    Accept();
  }
  void SendFinishedDancing() override { Count(finishedDancing); }
  // Ready marks skip Accept, so refuseSends does not affect them.
  void SetReadyInLobby(bool ready) override { readyMarks.push_back(ready); }
  int GetLevelOfRoomOwner() const override { return ownerLevel; }
  bool IsInRoom() const override { return inRoom; }
  // Outside a room the name is empty, while the member list stays as the test set it.
  std::string RoomName() const override { return inRoom ? "room-7" : std::string(); }
  std::vector<std::string> RoomMemberIds() const override { return members; }

  int sceneLoaded = 0;
  int finishedDancing = 0;
  std::vector<RemoteBattleStats> sentStats;
  std::vector<std::pair<std::string, bool>> sentMisses;
  std::vector<bool> readyMarks;
  int ownerLevel = 12;
  bool inRoom = true;
  bool refuseSends = false;
  std::vector<std::string> members = {"Player1", "Player2"};

private:
  void Count(int& counter) {
    ++counter;
    Accept();
  }
  // A refusal is reported at once, while the sender is still inside its send call; an accepted
  // send raises no event.
  void Accept() {
    if (refuseSends) {
      EventFailedEvent.Invoke();
    }
  }
};

class FakeMatchBackend : public Multiplayer::IMatchBackend {
public:
  struct Finish {
    int ownerLevel = 0;
    int place = 0;
    int amount = 0;
  };
  void PostScore(int score) override { scores.push_back(score); }
  void FinishMatch(int ownerLevel, int place, int amount,
                   std::function<void(std::vector<GameLevelReward>)> onRewards) override {
    finishes.push_back({ownerLevel, place, amount});
    // The rewards arrive before FinishMatch returns, so a test has to fill them before the match
    // ends.
    onRewards(rewards);
  }
  void RefreshMultiplayerStats(std::function<void(std::uint64_t)> onDone) override { onDone(7); }

  std::vector<int> scores;
  std::vector<Finish> finishes;
  std::vector<GameLevelReward> rewards;
};

class TestBot : public BasePlayer {
public:
  // The id doubles as the name, so results can be matched to the bot by the same string.
  explicit TestBot(const std::string& id) : BasePlayer(id) { SetPlayerId(id); }
  bool IsBot() const override { return true; }
};

struct MatchWorld {
  FlowTesting::BattleTestWorld w;
  std::shared_ptr<FakeMatchLobby> lobby = std::make_shared<FakeMatchLobby>();
  std::shared_ptr<FakeMatchBackend> backend = std::make_shared<FakeMatchBackend>();
  std::shared_ptr<BasePlayer> remote;
  std::shared_ptr<TestBot> bot = std::make_shared<TestBot>("Bot1");
  std::shared_ptr<Testing::ScriptedController> remoteController =
      std::make_shared<Testing::ScriptedController>("Player2");
  std::shared_ptr<Multiplayer::MultiplayerBattleManager> manager;

  void SetUp() {
    w.SetUp();
    w.app->CurrentGameMode = GameMode::Multiplayer;
    w.world.ui->MakeEndObjects();
    remote = std::make_shared<BasePlayer>("Rival");
    // The same id as the remote controller and the second lobby member, which ties the three
    // together.
    remote->SetPlayerId("Player2");
    Multiplayer::PostMultiplayerLeaderboard::RegisterTemplates(nullptr);
  }

  // The match over `events`: the local player, the remote human (unless `withHuman` is false) and the bot.
  Multiplayer::MultiplayerBattleManager& Build(std::vector<EventModelPtr> events, bool withHuman = true) {
    w.dispatcher = std::make_shared<EventsDispatcher>(std::move(events), w.level);
    BattleManager::Players players{{w.account, w.local}};
    // Emptied first, so that building twice in one test does not list the remote players twice.
    w.app->MultiplayerPlayers.clear();
    if (withHuman) {
      // The human goes in between the local player and the bot, and only the remote ones are also
      // listed in the application.
      players.push_back({remote, remoteController});
      w.app->MultiplayerPlayers.push_back(remote);
    }
    players.push_back({bot, w.bot});
    w.app->MultiplayerPlayers.push_back(bot);
    manager = std::make_shared<Multiplayer::MultiplayerBattleManager>(w.dispatcher, w.level, std::move(players),
                                                                      nullptr, nullptr, lobby, backend);
    // Registered under the base type, so code that asks for a BattleManager finds the multiplayer
    // one.
    Common::Container::ContainerManager::AddOrReplace<BattleManager>(manager);
    return *manager;
  }

  // The number of perfects is also passed as the last argument, so Result("Player2", 50, 3) has 3
  // in both places.
  static RemoteBattleStats Result(const std::string& id, float score, int perfects = 1, int misses = 0) {
    return RemoteBattleStats(id, score, perfects, misses, 0, 0, 0, perfects);
  }
};

} // namespace Marivel::MatchTesting
