/*
 * Finds players in a room snapshot by a linear scan and formats its summary line; the master
 * client goes through the same lookup, so an id without a matching player gives nothing.
 */
#include "platform/photon/realtime/Room.h"

namespace platform::photon::realtime {

std::optional<Player> Room::GetPlayer(int actorNumber) const {
  for (const auto& player : Players) {
    if (player.ActorNumber == actorNumber) {
      // The result is a copy, so changing it leaves Players as it was.
      return player;
    }
  }
  return std::nullopt;
}

std::optional<Player> Room::MasterClient() const { return GetPlayer(MasterClientId); }

std::string Room::ToString() const {
  return "Room: '" + Name + "' " + (IsVisible ? "visible" : "hidden") + "," + (IsOpen ? "open" : "closed") + " " +
         std::to_string(PlayerCount()) + "/" + std::to_string(MaxPlayers) + " players.";
}

} // namespace platform::photon::realtime
