/*
 * Stands between one battle and the lobby client that outlives it. Incoming lobby events are
 * re-raised on this object's own events, while sends and questions go straight to the lobby. The
 * lobby is held through a Ref and looked up again on each call, so its destruction during a match
 * is noticed instead of leaving a stale pointer in use.
 */
#include "multiplayer/battle/LobbyMatchLink.h"

#include "progression/account/PlayerAccount.h"

namespace Marivel::Multiplayer {

LobbyMatchLink::LobbyMatchLink(NetworkingLobby* lobby_) : lobby(lobby_) {
  // Without a lobby nothing is connected: the events stay silent and the methods fall back as they
  // do for a destroyed lobby.
  if (lobby_ == nullptr) {
    return;
  }
  NetworkingLobby* lobby = lobby_;
  // The handlers capture this, so the connections are collected in a member and must not outlive
  // the link.
  connections.Add(lobby->OnRemotePlayerBattleDataRefreshedEvent.Connect(
      [this](const RemoteBattleStats& stats) { OnRemotePlayerBattleDataRefreshedEvent.Invoke(stats); }));
  connections.Add(lobby->OnRemotePlayerHasMissedRefreshedEvent.Connect(
      [this](const RemoteMissedStats& stats) { OnRemotePlayerHasMissedRefreshedEvent.Invoke(stats); }));
  connections.Add(lobby->OnRemotePlayerLeftRoomEvent.Connect(
      [this](const std::string& playerId) { OnRemotePlayerLeftRoomEvent.Invoke(playerId); }));
  connections.Add(
      lobby->OnAllPlayersLoadedGameSceneEvent.Connect([this] { OnAllPlayersLoadedGameSceneEvent.Invoke(); }));
  connections.Add(
      lobby->OnAllPlayersFinishedDancingEvent.Connect([this] { OnAllPlayersFinishedDancingEvent.Invoke(); }));
  connections.Add(lobby->EventFailedEvent.Connect([this] { EventFailedEvent.Invoke(); }));
}

void LobbyMatchLink::SendGameSceneLoaded() {
  if (NetworkingLobby* live = lobby.Get()) live->SendGameSceneLoaded();
}

void LobbyMatchLink::SendBattleStats(const RemoteBattleStats& stats) {
  if (NetworkingLobby* live = lobby.Get()) live->SendBattleStats(stats);
}

void LobbyMatchLink::SendHasMissedStats(const RemoteMissedStats& stats) {
  if (NetworkingLobby* live = lobby.Get()) live->SendHasMissedStats(stats);
}

void LobbyMatchLink::SendFinishedDancing() {
  if (NetworkingLobby* live = lobby.Get()) live->SendFinishedDancing();
}

void LobbyMatchLink::SetReadyInLobby(bool ready) {
  if (NetworkingLobby* live = lobby.Get()) live->SetReadyInLobby(ready);
}

int LobbyMatchLink::GetLevelOfRoomOwner() const {
  NetworkingLobby* live = lobby.Get();
  // The same -1 the interface uses for a room without a master, so callers need only one check.
  return live != nullptr ? live->GetLevelOfRoomOwner() : -1;
}

bool LobbyMatchLink::IsInRoom() const {
  NetworkingLobby* live = lobby.Get();
  return live != nullptr && live->InRoom();
}

std::string LobbyMatchLink::RoomName() const {
  NetworkingLobby* live = lobby.Get();
  return live != nullptr ? live->GetRoomName() : std::string();
}

std::vector<std::string> LobbyMatchLink::RoomMemberIds() const {
  std::vector<std::string> ids;
  if (NetworkingLobby* live = lobby.Get()) {
    for (const auto& member : live->GetAllPlayersInCurrentRoom()) {
      // Null members are left out, so the list can be shorter than the room's own.
      if (member != nullptr) ids.push_back(member->PlayerId());
    }
  }
  return ids;
}

} // namespace Marivel::Multiplayer
