#pragma once

#include "battle/manager/BattleManager.h"
#include "engine/core/Connection.h"
#include "engine/core/ConnectionList.h"
#include "engine/core/LifeToken.h"
#include "multiplayer/battle/IMatchBackend.h"
#include "multiplayer/battle/IMatchLobby.h"
#include "platform/rx/IDisposable.h"

#include <memory>
#include <string>

namespace Marivel::Multiplayer {

// The battle of an online match: the single-player battle's timeline with the other humans'
// results mirrored from the lobby client, a start when every human dancer has loaded, a wait of
// at most END_MATCH_TIMEOUT seconds for the others at the end, the places by total score, the
// rewards of the place from the backend, the ranking and then the score screen. No dancer loses
// HP in a match. What comes from another client is checked before it counts (RemoteResultCheck).
class MultiplayerBattleManager : public BattleManager {
public:
  static constexpr float END_MATCH_TIMEOUT = 5.0f;
  static constexpr const char* RANKING_TEMPLATE = "Multiplayer/PostMultiplayerLeaderboard";

  MultiplayerBattleManager(std::shared_ptr<EventsDispatcher> eventsDispatcher,
                           std::shared_ptr<const GameLevel> stageInfo, Players players, engine::GameObject* environment,
                           engine::GameObject* charactersParent, std::shared_ptr<IMatchLobby> lobby,
                           std::shared_ptr<IMatchBackend> backend);
  ~MultiplayerBattleManager() override;

  void Dispose() override;
  void PostCharacterInitialized() override;
  void OnAllPlayersLoadedGameScene() override;
  void PostEventFinished(CharacterModel& model, const std::string& playerId, bool missed) override;
  void OnEventDispatcherFinishWork() override;
  void OnAllPlayersFinishedDancing() override;
  // True exactly for the first place.
  bool HasWon(const std::string& playerId) const override;
  void FinishGame() override;
  void OnRewardsRefreshed(const std::vector<GameLevelReward>& rewards) override;
  std::shared_ptr<IPostMatchRewardsPopup> OpenPostMatchPopup(const std::vector<GameLevelReward>& rewards) override;
  void OnPostMatchPopupClosed(const std::vector<GameLevelReward>& rewards) override;
  void SendAnalyticEvent(Analytics::DanceEndType endType) override;

  void OnRemotePlayerBattleDataRefreshed(const RemoteBattleStats& stats);
  void OnRemotePlayerHasMissedRefreshed(const std::string& playerId, bool hasMissed);
  void RemotePlayerLeftRoom(const std::string& playerId);
  void OnNetworkEventFailed();

  // Zero-based place of the player by total score; -1 for a player who is not a dancer here.
  int GetPlayerPlace0(const std::string& playerId) const;
  bool IsWaitingForOthers() const { return postMatchTimeoutTimer != nullptr; }

private:
  std::string LocalPlayerId() const;
  void LabelDancers();
  void StopTimeout();
  void ShowScoreScreen(const std::vector<GameLevelReward>& rewards);

  std::shared_ptr<IMatchLobby> lobby;
  std::shared_ptr<IMatchBackend> backend;
  platform::rx::DisposablePtr postMatchTimeoutTimer;
  engine::Connection allLoaded;
  engine::Connection allFinished;
  engine::Connection remoteMissed;
  engine::Connection remoteLeft;
  engine::ConnectionList lobbyConnections;
  engine::Connection rankingClosed;
  bool finished = false;
  bool rankingShown = false;
  engine::LifeToken lifetime;
};

} // namespace Marivel::Multiplayer
