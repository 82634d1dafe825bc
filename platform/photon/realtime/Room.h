#pragma once

#include "platform/photon/realtime/Hashtable.h"
#include "platform/photon/realtime/Player.h"
#include "platform/photon/realtime/TypedLobby.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::photon::realtime {

// The current room as a client sees it at one moment (a copy).
struct Room {
  std::string Name;
  TypedLobby Lobby;
  int MaxPlayers = 0;
  bool IsVisible = true;
  bool IsOpen = true;
  Hashtable CustomProperties;
  std::vector<std::string> PropertiesListedInLobby;
  int MasterClientId = -1;
  // Ordered by actor number (the order of joining).
  std::vector<Player> Players;

  int PlayerCount() const { return static_cast<int>(Players.size()); }
  std::optional<Player> GetPlayer(int actorNumber) const;
  std::optional<Player> MasterClient() const;
  // "Room: '<name>' visible,open 2/3 players." (closed / hidden rooms say so).
  std::string ToString() const;
};

} // namespace platform::photon::realtime
