#pragma once

#include <string>

namespace platform::photon::realtime {

// One answer of the friend lookup: whether the user is connected and in which room.
struct FriendInfo {
  std::string UserId;
  bool IsOnline = false;
  bool IsInRoom = false;
  std::string Room;
};

} // namespace platform::photon::realtime
