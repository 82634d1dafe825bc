#pragma once

#include "platform/photon/realtime/Hashtable.h"

#include <string>
#include <vector>

namespace platform::photon::realtime {

struct RoomOptions {
  // 0 means no limit.
  int MaxPlayers = 0;
  bool IsVisible = true;
  bool IsOpen = true;
  Hashtable CustomRoomProperties;
  // The keys of the room properties that the lobby sees (and the SQL filter can test).
  std::vector<std::string> CustomRoomPropertiesForLobby;
};

} // namespace platform::photon::realtime
