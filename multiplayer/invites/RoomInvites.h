#pragma once

#include "multiplayer/invites/RoomInviteInfo.h"
#include "progression/account/FriendInfoModel.h"

#include <functional>
#include <string>
#include <vector>

namespace Marivel {

// The room invites of the player's friends and what answering one does. The client keeps no
// invite state: the invites are read from the friend list each time.
class RoomInvites {
public:
  using Joiner = std::function<void(const std::string& senderId, const std::string& room)>;

  RoomInvites() = delete;

  // The invites in the tags of the accepted friends, in list order; expired ones too.
  static std::vector<RoomInviteData> Listed(const std::vector<FriendInfoModel>& friends);
  static std::vector<RoomInviteData> OfAccount();

  // Joins the sender's room when the player's own friend list holds that sender as an accepted
  // friend whose tag invites to that room and is not expired; refused with a log line otherwise.
  static bool Accept(const std::string& senderId, const std::string& room);
  // How accepting joins a room: the lobby client's AcceptRoomInvite unless set (tests).
  static void SetJoiner(Joiner joiner);
  // Asks the backend to drop the sender's invite; `done` runs when it answers, also on failure
  // (logged), so a waiting screen always goes on.
  static void Delete(const std::string& senderId, std::function<void()> done);
  // "{short date} at {short time}" of the invite's time in UTC, in the current language's forms.
  static std::string ReceivedText(std::int64_t timeMs);
};

} // namespace Marivel
