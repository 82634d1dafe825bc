/*
 * Adapts the lobby client to the room interface: the constructor passes two lobby events on as the
 * room's own, and the other methods forward to the lobby or read its current realtime room.
 * Nothing is cached, so an answer reflects the room at the moment of the call, and the lobby has
 * to outlive this object.
 */
#include "multiplayer/room/NetworkingLobbyRoom.h"

#include "multiplayer/lobby/NetworkingLobby.h"
#include "multiplayer/protocol/NetworkParameters.h"
#include "platform/photon/realtime/RealtimeClient.h"

namespace Marivel::Multiplayer {

NetworkingLobbyRoom::NetworkingLobbyRoom(NetworkingLobby& owner) : lobby(&owner) {
  propertiesConnection = owner.OnPhotonPlayerDataRefreshedEvent.Connect(
      [this](const std::shared_ptr<BasePlayer>&, const platform::photon::realtime::Hashtable&) {
        memberPropertiesChanged.Invoke();
      });
  stickerConnection = owner.OnRemotePlayerSendStickerEvent.Connect(
      [this](const std::string& sender, const std::string& key) { stickerReceived.Invoke(sender, key); });
}

bool NetworkingLobbyRoom::IsPublicRoom() const {
  // Without a current room the answer is false, the same as for a hidden room.
  const auto& room = lobby->RealtimeClient().CurrentRoom();
  return room.has_value() && room->IsVisible;
}

bool NetworkingLobbyRoom::IsLocalMaster() const { return lobby->IsMasterClient(); }
void NetworkingLobbyRoom::SetDanceType(QTEType type) { lobby->SetDanceType(type); }
void NetworkingLobbyRoom::SetDanceLevel(int levelId) { lobby->SetDanceLevel(levelId); }
void NetworkingLobbyRoom::SetCloseDialogs() { lobby->SetCloseDialogs(); }
void NetworkingLobbyRoom::SetSongBan(int levelId) { lobby->SetSongBan(levelId); }

std::vector<int> NetworkingLobbyRoom::BannedSongs() const {
  std::vector<int> banned;
  const auto& room = lobby->RealtimeClient().CurrentRoom();
  if (!room.has_value()) {
    return banned;
  }
  const std::string key = Key(NetworkParameters::BannedSong);
  for (const auto& member : room->Players) {
    // Members without a ban add nothing, and duplicates are kept: two bans on 12 and one on 7 give
    // three entries, so a caller can count the bans on a song.
    if (const std::int32_t* level = member.CustomProperties.Get<std::int32_t>(key)) {
      banned.push_back(*level);
    }
  }
  return banned;
}

void NetworkingLobbyRoom::SendSticker(const std::string& playerId, const std::string& stickerKey) {
  lobby->SendSticker(RemoteStickerData(playerId, stickerKey));
}

} // namespace Marivel::Multiplayer
