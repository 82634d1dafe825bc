#pragma once

namespace platform::photon::realtime {

// Where a client stands. Joining: the service took the client into a room and the room-joined
// callback is still queued; the client is in the room from that callback on.
enum class ClientState { Disconnected, ConnectedToMasterServer, JoinedLobby, Joining, Joined };

} // namespace platform::photon::realtime
