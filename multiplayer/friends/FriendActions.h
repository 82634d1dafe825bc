#pragma once

#include <functional>
#include <string>

namespace Marivel {

// What the player does to an entry of the friend list, through the backend's cloud scripts.
// Every action first checks that the id is an entry of the player's own list in the state the
// action is for (a received request to accept or reject, a friend to remove or invite); anything
// else is refused with a log line and nothing is sent. Accept, reject and remove refresh the list
// before `done`; `failed` runs when the backend call fails.
class FriendActions {
public:
  using Done = std::function<void()>;

  FriendActions() = delete;

  static bool Accept(const std::string& friendId, Done done, Done failed);
  static bool Reject(const std::string& friendId, Done done, Done failed);
  static bool Remove(const std::string& friendId, Done done, Done failed);
  // `room`: the private realtime room the player is in.
  static bool Invite(const std::string& friendId, const std::string& room, Done done, Done failed);
};

} // namespace Marivel
