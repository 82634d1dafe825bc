#pragma once

#include "engine/core/ConnectionList.h"
#include "engine/core/Object.h"
#include "multiplayer/battle/IMatchLobby.h"
#include "multiplayer/lobby/NetworkingLobby.h"

namespace Marivel::Multiplayer {

// The match's side of the process-wide lobby client: forwards the sends and re-raises the
// lobby's match events for the battle. It listens to the lobby only while it lives, so a match
// made per battle leaves nothing behind on the lobby. A lobby object destroyed meanwhile makes
// every send a no-op and every question answer "no room".
class LobbyMatchLink : public IMatchLobby {
public:
  explicit LobbyMatchLink(NetworkingLobby* lobby);

  void SendGameSceneLoaded() override;
  void SendBattleStats(const RemoteBattleStats& stats) override;
  void SendHasMissedStats(const RemoteMissedStats& stats) override;
  void SendFinishedDancing() override;
  void SetReadyInLobby(bool ready) override;
  int GetLevelOfRoomOwner() const override;
  bool IsInRoom() const override;
  std::string RoomName() const override;
  std::vector<std::string> RoomMemberIds() const override;

private:
  engine::Ref<NetworkingLobby> lobby;
  engine::ConnectionList connections;
};

} // namespace Marivel::Multiplayer
