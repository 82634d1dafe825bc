#pragma once

#include "backend/push/FirebaseNotificationBase.h"

#include <functional>
#include <string>

namespace Marivel {

// A room invite from the sender; its custom data names the room ({"CDR": room}). Confirming
// accepts the invite through the lobby client, which the multiplayer layer sets; refusing only logs.
class FirebaseInviteRequestNotificationData final : public FirebaseNotificationBase {
public:
  // The invite's custom data: the realtime room, under the key "CDR".
  struct CustomDataRoom {
    std::string Room;
    std::string ToString() const { return "Room: " + Room; }
  };

  using RoomInviteAcceptor = std::function<void(const std::string& senderId, const std::string& room)>;
  // NetworkingLobby.AcceptRoomInvite; without it confirming only logs.
  static void SetRoomInviteAcceptor(RoomInviteAcceptor acceptor);

  void YesAction() override;
  void NoAction() override;
  const std::string& Room() const { return customDataRoom.Room; }

protected:
  bool ReadCustomData(const std::string& customData) override;

private:
  CustomDataRoom customDataRoom;
};

} // namespace Marivel
