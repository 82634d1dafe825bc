#pragma once

#include "engine/core/ConnectionList.h"
#include "multiplayer/battle/IMatchLobby.h"

namespace Marivel {
class NetworkingLobby;
}

namespace Marivel::Multiplayer {

// The match's side of the process-wide lobby client: forwards the sends and re-raises the
// lobby's match events for the battle. It listens to the lobby only while it lives, so a match
// made per battle leaves nothing behind on the lobby. The lobby is looked up at every use
// (NetworkingLobby::Instance), as it may be replaced between scenes.
class LobbyMatchLink : public IMatchLobby {
public:
  LobbyMatchLink();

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
  engine::ConnectionList connections;
};

} // namespace Marivel::Multiplayer
