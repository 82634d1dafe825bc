#pragma once

#include "engine/core/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::photon::voice {

// What the voice service is reached with (configuration, never code).
struct VoiceSettings {
  std::string appId = "marivel-voice";
  std::string appVersion = "1";
  std::string region = "eu";
};

struct VoiceRoomOptions {
  int maxPlayers = 0;
  bool isOpen = true;
  bool isVisible = false;
};

class VoiceHub;

// One voice connection of the local hub: a recorder (recording, transmitting) and the voices of the
// other members of its room. Every answer of the service arrives on the main thread, on a later
// frame, through the signals; a client that is gone gets nothing.
class VoiceClient : public std::enable_shared_from_this<VoiceClient> {
public:
  // Use VoiceHub::CreateClient.
  VoiceClient(std::shared_ptr<VoiceHub> hub, std::string userId);
  ~VoiceClient();
  VoiceClient(const VoiceClient&) = delete;
  VoiceClient& operator=(const VoiceClient&) = delete;

  const std::string& UserId() const { return userId; }
  // Answers OnConnectedToMaster; false (and nothing raised) when already connected or connecting.
  bool Connect(const VoiceSettings& settings);
  bool IsConnected() const { return connected; }
  // Joins the room of that name in that lobby, creating it with the options when it does not
  // exist; answers OnJoinedRoom, or OnJoinRoomFailed when the room is full or closed.
  void JoinOrCreateRoom(const std::string& roomName, const VoiceRoomOptions& options, const std::string& lobbyName);
  // Leaves the room (the others lose this voice) and the service.
  void Disconnect();
  // The room joined, empty when none.
  const std::string& RoomName() const { return roomName; }

  void StartRecording();
  bool IsRecording() const { return recording; }
  void SetTransmit(bool value) { transmit = value; }
  bool IsTransmitting() const { return transmit; }
  // Sound leaves this device: recording and transmission both on.
  bool IsSending() const { return connected && recording && transmit; }
  // The users whose voices were linked on this client, in arrival order.
  const std::vector<std::string>& LinkedSpeakers() const { return speakers; }

  engine::Signal<> OnConnectedToMaster;
  engine::Signal<> OnJoinedRoom;
  engine::Signal<> OnJoinRoomFailed;
  // A remote member's voice arrived (its user id) / went away.
  engine::Signal<const std::string&> OnSpeakerLinked;
  engine::Signal<const std::string&> OnRemoteVoiceRemoved;

private:
  friend class VoiceHub;
  void LinkSpeaker(const std::string& speaker);
  void RemoveSpeaker(const std::string& speaker);

  std::shared_ptr<VoiceHub> hub;
  std::string userId;
  bool connecting = false;
  bool connected = false;
  bool recording = false;
  bool transmit = false;
  std::string roomName;
  std::string lobbyName;
  std::vector<std::string> speakers;
};

} // namespace platform::photon::voice
