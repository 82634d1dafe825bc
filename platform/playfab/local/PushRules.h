#pragma once

#include "platform/playfab/local/CloudScriptContext.h"
#include "platform/push/PushMessage.h"

#include <string>
#include <utility>
#include <vector>

namespace platform::playfab {

// Push messages the backend sends to players' devices: built inside a call's transaction,
// addressed by the device token each player registered, and delivered only once the call has
// been saved (a refused call sends nothing). Texts follow the receiver's "Language".
class PushRules {
public:
  // Popup types of the game ("NOTT"): the names of its push popup templates.
  static constexpr const char* FriendRequestType = "FriendRequestNotification";
  static constexpr const char* RoomInviteType = "RoomInviteNotification";

  using Addressed = std::vector<std::pair<std::string, push::PushMessage>>; // device token, message

  // "`sender` asks `receiver` to be friends", in the receiver's language.
  static push::PushMessage FriendRequest(CloudScriptContext& context, const std::string& senderId,
                                         const std::string& receiverId);
  // The devices of the players pushed to during the call; players without a token are skipped.
  static Addressed Address(SqliteDatabase& db, const std::vector<std::pair<std::string, push::PushMessage>>& pushes);
  // Hands each message to the push service on the main thread (this may run on any thread).
  static void Deliver(Addressed messages);
};

} // namespace platform::playfab
