/*
 * Answers who the local player is and whether they lead the room; the forms without a client pass
 * the current PhotonNetworking's connection to the forms with one, and fall back to a lone
 * player's answer.
 */
#include "foundation/networking/NetworkHelper.h"

#include "engine/random/Guid.h"
#include "foundation/networking/PhotonNetworking.h"
#include "platform/photon/realtime/RealtimeClient.h"

namespace Common::Networking {

std::string NetworkHelper::GenerateNetworkId() { return engine::Guid::NewText(); }

std::string NetworkHelper::GetPlayerId() {
  PhotonNetworking* networking = PhotonNetworking::Current();
  return networking ? GetPlayerId(networking->RealtimeClient()) : std::string();
}

std::string NetworkHelper::GetPlayerId(const platform::photon::realtime::RealtimeClient& client) {
  return client.LocalPlayer().UserId;
}

bool NetworkHelper::IsMasterClient() {
  PhotonNetworking* networking = PhotonNetworking::Current();
  return networking ? IsMasterClient(networking->RealtimeClient()) : true;
}

bool NetworkHelper::IsMasterClient(const platform::photon::realtime::RealtimeClient& client) {
  if (!client.IsConnected()) {
    return true;
  }
  const auto& room = client.CurrentRoom();
  if (!room || room->Players.empty()) {
    return false;
  }
  const platform::photon::realtime::Player* lowest = &room->Players.front();
  // Leadership is worked out from the member list on each call: with actors 5, 3 and 7 present the
  // player with 3 leads, and once 3 has left, 5 does.
  for (const auto& player : room->Players) {
    if (player.ActorNumber < lowest->ActorNumber) {
      lowest = &player;
    }
  }
  return lowest->UserId == GetPlayerId(client);
}

} // namespace Common::Networking
