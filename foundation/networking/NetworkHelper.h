#pragma once

#include <string>

namespace platform::photon::realtime {
class RealtimeClient;
}

namespace Common::Networking {

// Network ids and the master client. The forms without a client ask the current PhotonNetworking's
// connection (with none, the local player is alone: no id, and the master).
class NetworkHelper {
public:
  NetworkHelper() = delete;

  // A new random GUID as text: 32 hexadecimal digits in hyphenated groups (8-4-4-4-12).
  static std::string GenerateNetworkId();

  static std::string GetPlayerId();
  static std::string GetPlayerId(const platform::photon::realtime::RealtimeClient& client);

  // True while not connected; in a room, true exactly when the local player's user id is the user
  // id of the member with the lowest actor number. Connected but in no room there is no master.
  static bool IsMasterClient();
  static bool IsMasterClient(const platform::photon::realtime::RealtimeClient& client);
};

} // namespace Common::Networking
