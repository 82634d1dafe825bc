#pragma once

#include "platform/photon/realtime/DisconnectCause.h"
#include "platform/photon/realtime/FriendInfo.h"
#include "platform/photon/realtime/Hashtable.h"
#include "platform/photon/realtime/Player.h"
#include "platform/photon/realtime/Room.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::photon::realtime {

// The client's callbacks, each delivered on the main thread from RealtimeClient::Service (or the
// frame hook), never inside the call that caused it. Override what you need.
class IRealtimeCallbacks {
public:
  virtual ~IRealtimeCallbacks() = default;

  // After connecting, and again after every room the client leaves.
  virtual void OnConnectedToMaster() {}
  virtual void OnDisconnected(DisconnectCause /*cause*/) {}
  virtual void OnJoinedLobby() {}
  virtual void OnLeftLobby() {}
  // In a lobby: the visible rooms of that lobby, on joining it and after every change to them.
  virtual void OnRoomListUpdate(const std::vector<Room>& /*roomList*/) {}
  // Only the creator; it then gets OnJoinedRoom as every joiner does.
  virtual void OnCreatedRoom() {}
  virtual void OnCreateRoomFailed(std::int16_t /*returnCode*/, const std::string& /*message*/) {}
  virtual void OnJoinedRoom() {}
  virtual void OnJoinRoomFailed(std::int16_t /*returnCode*/, const std::string& /*message*/) {}
  virtual void OnJoinRandomFailed(std::int16_t /*returnCode*/, const std::string& /*message*/) {}
  virtual void OnLeftRoom() {}
  virtual void OnPlayerEnteredRoom(const Player& /*newPlayer*/) {}
  // The leaver as it was in the room, its properties included.
  virtual void OnPlayerLeftRoom(const Player& /*otherPlayer*/) {}
  // Every write reaches every member, the writer included, also when a value did not change.
  virtual void OnRoomPropertiesUpdate(const Hashtable& /*propertiesThatChanged*/) {}
  virtual void OnPlayerPropertiesUpdate(const Player& /*targetPlayer*/, const Hashtable& /*changedProps*/) {}
  virtual void OnMasterClientSwitched(const Player& /*newMasterClient*/) {}
  virtual void OnFriendListUpdate(const std::vector<FriendInfo>& /*friendList*/) {}
};

} // namespace platform::photon::realtime
