#pragma once

#include "backend/push/BaseFirebaseNotificationData.h"
#include "backend/push/CustomDataRoom.h"

#include <functional>
#include <string>

namespace Marivel {

// A room invite from the sender; its custom data names the room ({"CDR": room}). Confirming
// accepts the invite through the lobby client, which the multiplayer layer sets; refusing only logs.
class FirebaseInviteRequestNotificationData final : public BaseFirebaseNotificationData<CustomDataRoom> {
public:
  using RoomInviteAcceptor = std::function<void(const std::string& senderId, const std::string& room)>;
  // NetworkingLobby.AcceptRoomInvite; without it confirming only logs.
  static void SetRoomInviteAcceptor(RoomInviteAcceptor acceptor);

  void YesAction() override;
  void NoAction() override;
  // The invited room; empty without custom data.
  std::string Room() const { return CustomData() ? CustomData()->Room : std::string(); }

protected:
  std::optional<CustomDataRoom> ReadRecord(const std::string& text) override { return CustomDataRoom::FromJson(text); }
};

} // namespace Marivel
