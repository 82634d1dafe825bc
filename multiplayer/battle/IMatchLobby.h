#pragma once

#include "foundation/common/Event.h"
#include "multiplayer/protocol/RemoteBattleStats.h"
#include "multiplayer/protocol/RemoteMissedStats.h"

#include <string>
#include <vector>

namespace Marivel::Multiplayer {

// What a match asks of the lobby client: the handshakes, the results sent after every marker and
// what the other members report. The game composition fills it with the process-wide lobby
// client; the battle only listens while it runs and stops at its disposal, since the lobby
// outlives every battle. A send the realtime client refuses raises EventFailedEvent.
class IMatchLobby {
public:
  virtual ~IMatchLobby() = default;

  virtual void SendGameSceneLoaded() = 0;
  virtual void SendBattleStats(const RemoteBattleStats& stats) = 0;
  virtual void SendHasMissedStats(const RemoteMissedStats& stats) = 0;
  virtual void SendFinishedDancing() = 0;
  virtual void SetReadyInLobby(bool ready) = 0;
  // The level of the room's current master; -1 when there is none.
  virtual int GetLevelOfRoomOwner() const = 0;
  virtual bool IsInRoom() const = 0;
  // The realtime room's name (the match id of the analytics); empty outside a room.
  virtual std::string RoomName() const = 0;
  // The "PlayerId" of every member of the current room.
  virtual std::vector<std::string> RoomMemberIds() const = 0;

  Common::Event<const RemoteBattleStats&> OnRemotePlayerBattleDataRefreshedEvent;
  Common::Event<const RemoteMissedStats&> OnRemotePlayerHasMissedRefreshedEvent;
  Common::Event<const std::string&> OnRemotePlayerLeftRoomEvent;
  Common::Event<> OnAllPlayersLoadedGameSceneEvent;
  Common::Event<> OnAllPlayersFinishedDancingEvent;
  Common::Event<> EventFailedEvent;
};

} // namespace Marivel::Multiplayer
