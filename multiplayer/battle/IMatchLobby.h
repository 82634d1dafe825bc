#pragma once

#include "battle/stats/RemoteBattleStats.h"
#include "foundation/common/Event.h"

#include <string>
#include <vector>

namespace Marivel::Multiplayer {

// What a match asks of the lobby client: the handshakes, the results sent after every marker and
// what the other members report. The game composition fills it with the process-wide lobby
// client; the battle only listens while it runs and stops at its disposal, since the lobby
// outlives every battle. A send returns false when the realtime client refused it (then
// EventFailedEvent is raised as well).
class IMatchLobby {
public:
  virtual ~IMatchLobby() = default;

  virtual bool SendGameSceneLoaded() = 0;
  virtual bool SendBattleStats(const RemoteBattleStats& stats) = 0;
  virtual bool SendHasMissedStats(const std::string& playerId, bool hasMissed) = 0;
  virtual bool SendFinishedDancing() = 0;
  virtual void SetReadyInLobby(bool ready) = 0;
  // The level of the room's current master; -1 when there is none.
  virtual int GetLevelOfRoomOwner() const = 0;
  virtual bool IsInRoom() const = 0;
  // The realtime room's name (the match id of the analytics); empty outside a room.
  virtual std::string RoomName() const = 0;
  // The "PlayerId" of every member of the current room.
  virtual std::vector<std::string> RoomMemberIds() const = 0;

  Common::Event<const RemoteBattleStats&> OnRemotePlayerBattleDataRefreshedEvent;
  Common::Event<const std::string&, bool> OnRemotePlayerHasMissedRefreshedEvent;
  Common::Event<const std::string&> OnRemotePlayerLeftRoomEvent;
  Common::Event<> OnAllPlayersLoadedGameSceneEvent;
  Common::Event<> OnAllPlayersFinishedDancingEvent;
  Common::Event<> EventFailedEvent;
};

} // namespace Marivel::Multiplayer
