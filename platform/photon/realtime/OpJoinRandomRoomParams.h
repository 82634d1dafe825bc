#pragma once

#include "platform/photon/realtime/Hashtable.h"
#include "platform/photon/realtime/TypedLobby.h"

#include <string>
#include <vector>

namespace platform::photon::realtime {

// FillRoom: the oldest matching room first; RandomMatching: any matching room.
enum class MatchmakingMode { FillRoom, RandomMatching };

struct OpJoinRandomRoomParams {
  TypedLobby Lobby;
  // 0: any room size.
  int ExpectedMaxPlayers = 0;
  MatchmakingMode Mode = MatchmakingMode::FillRoom;
  // SQL lobbies only: an expression over the lobby-visible room properties, e.g.
  // "C0 <= 350 AND C1 >= 350 AND C2 < 3". Empty matches every room.
  std::string SqlLobbyFilter;
  // Default lobbies: every listed lobby property must equal the room's.
  Hashtable ExpectedCustomRoomProperties;
  std::vector<std::string> ExpectedUsers;
};

} // namespace platform::photon::realtime
