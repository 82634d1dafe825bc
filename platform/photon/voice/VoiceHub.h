#pragma once

#include "platform/photon/voice/VoiceClient.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::photon::voice {

// The local stand-in of the hosted voice service: rooms by lobby and name, their members, and whose
// recorded voice reaches whom. Many clients (the player, tests) join one hub in one process.
class VoiceHub : public std::enable_shared_from_this<VoiceHub> {
public:
  // The hub the game uses; tests may make their own.
  static std::shared_ptr<VoiceHub> Local();
  static void ResetLocal();

  std::shared_ptr<VoiceClient> CreateClient(const std::string& userId);
  // Test switch: while off, connections are never answered.
  void SetServiceAvailable(bool value) { available = value; }
  bool ServiceAvailable() const { return available; }
  // Members of a room, by user id, in joining order (empty for an unknown room).
  std::vector<std::string> Members(const std::string& lobbyName, const std::string& roomName) const;
  // Whether `listener` hears `speaker` now: same room, the speaker sending, the voice linked.
  bool Hears(const VoiceClient& listener, const std::string& speaker) const;

private:
  friend class VoiceClient;
  struct Room {
    VoiceRoomOptions options;
    std::vector<std::weak_ptr<VoiceClient>> members;
  };
  using RoomKey = std::pair<std::string, std::string>;

  bool Join(const std::shared_ptr<VoiceClient>& client, const RoomKey& key, const VoiceRoomOptions& options);
  void Leave(VoiceClient& client, const RoomKey& key);
  void RecordingStarted(VoiceClient& client, const RoomKey& key);
  std::vector<std::shared_ptr<VoiceClient>> LiveMembers(const RoomKey& key) const;

  bool available = true;
  std::map<RoomKey, Room> rooms;
};

} // namespace platform::photon::voice
