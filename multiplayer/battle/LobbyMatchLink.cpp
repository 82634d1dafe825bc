#include "multiplayer/battle/LobbyMatchLink.h"

#include "multiplayer/lobby/NetworkingLobby.h"
#include "progression/account/PlayerAccount.h"

namespace Marivel::Multiplayer {

LobbyMatchLink::LobbyMatchLink() {
  NetworkingLobby* lobby = NetworkingLobby::Instance();
  if (lobby == nullptr) {
    return;
  }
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
  if (NetworkingLobby* lobby = NetworkingLobby::Instance()) lobby->SendGameSceneLoaded();
}

void LobbyMatchLink::SendBattleStats(const RemoteBattleStats& stats) {
  if (NetworkingLobby* lobby = NetworkingLobby::Instance()) lobby->SendBattleStats(stats);
}

void LobbyMatchLink::SendHasMissedStats(const RemoteMissedStats& stats) {
  if (NetworkingLobby* lobby = NetworkingLobby::Instance()) lobby->SendHasMissedStats(stats);
}

void LobbyMatchLink::SendFinishedDancing() {
  if (NetworkingLobby* lobby = NetworkingLobby::Instance()) lobby->SendFinishedDancing();
}

void LobbyMatchLink::SetReadyInLobby(bool ready) {
  if (NetworkingLobby* lobby = NetworkingLobby::Instance()) lobby->SetReadyInLobby(ready);
}

int LobbyMatchLink::GetLevelOfRoomOwner() const {
  NetworkingLobby* lobby = NetworkingLobby::Instance();
  return lobby != nullptr ? lobby->GetLevelOfRoomOwner() : -1;
}

bool LobbyMatchLink::IsInRoom() const {
  NetworkingLobby* lobby = NetworkingLobby::Instance();
  return lobby != nullptr && lobby->InRoom();
}

std::string LobbyMatchLink::RoomName() const {
  NetworkingLobby* lobby = NetworkingLobby::Instance();
  return lobby != nullptr ? lobby->GetRoomName() : std::string();
}

std::vector<std::string> LobbyMatchLink::RoomMemberIds() const {
  std::vector<std::string> ids;
  if (NetworkingLobby* lobby = NetworkingLobby::Instance()) {
    for (const auto& member : lobby->GetAllPlayersInCurrentRoom()) {
      if (member != nullptr) ids.push_back(member->PlayerId());
    }
  }
  return ids;
}

} // namespace Marivel::Multiplayer
