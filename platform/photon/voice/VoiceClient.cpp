/*
 * Carries one user's voice connection through connecting, joining a room, recording and leaving.
 * Connect and JoinOrCreateRoom only queue their work; the queued step checks the state again,
 * changes it and raises the signal. The room and lobby names together form the key under which the
 * hub knows the client, and the hub calls back to link or remove speakers.
 */
#include "platform/photon/voice/VoiceClient.h"

#include "engine/core/MainThreadQueue.h"
#include "platform/photon/voice/VoiceHub.h"

#include <algorithm>
#include <utility>

namespace platform::photon::voice {

namespace {

// Runs `action` on the main thread next frame, only while the client still exists.
template <typename F>
void Answer(const std::shared_ptr<VoiceClient>& client, F action) {
  engine::MainThreadQueue::Post([weak = std::weak_ptr<VoiceClient>(client), action = std::move(action)] {
    if (const auto alive = weak.lock()) {
      action(*alive);
    }
  });
}

} // namespace

VoiceClient::VoiceClient(std::shared_ptr<VoiceHub> owner, std::string id)
    : hub(std::move(owner)), userId(std::move(id)) {}

VoiceClient::~VoiceClient() {
  // The hub's weak pointers to this client have already expired here, so it is passed by
  // reference; Leave sweeps expired entries and tells the others.
  if (hub != nullptr && !roomName.empty()) {
    hub->Leave(*this, {lobbyName, roomName});
  }
}

bool VoiceClient::Connect(const VoiceSettings&) {
  if (connected || connecting || hub == nullptr) {
    return false;
  }
  connecting = true;
  if (!hub->ServiceAvailable()) {
    // No answer at all, as with a service that cannot be reached; a later Connect may try again.
    connecting = false;
    return true;
  }
  Answer(shared_from_this(), [](VoiceClient& self) {
    // A Disconnect made before this answer cleared the flag, so the answer is dropped.
    if (!self.connecting) {
      return;
    }
    self.connecting = false;
    self.connected = true;
    self.OnConnectedToMaster.Invoke();
  });
  return true;
}

void VoiceClient::JoinOrCreateRoom(const std::string& name, const VoiceRoomOptions& options, const std::string& lobby) {
  if (!connected || hub == nullptr || !roomName.empty()) {
    return;
  }
  Answer(shared_from_this(), [name, options, lobby](VoiceClient& self) {
    // Two joins may be queued before either runs; the first to succeed sets roomName and the
    // second stops here.
    if (!self.connected || !self.roomName.empty()) {
      return;
    }
    if (!self.hub->Join(self.shared_from_this(), {lobby, name}, options)) {
      self.OnJoinRoomFailed.Invoke();
      return;
    }
    // Set before the signal, so that its handlers already see the room.
    self.roomName = name;
    self.lobbyName = lobby;
    self.OnJoinedRoom.Invoke();
    // Voices already recording in the room arrive after the join.
    for (const auto& member : self.hub->LiveMembers({lobby, name})) {
      if (member.get() != &self && member->recording) {
        self.LinkSpeaker(member->userId);
      }
    }
  });
}

void VoiceClient::Disconnect() {
  // Must come before the names are cleared, as they make up the key.
  if (hub != nullptr && !roomName.empty()) {
    hub->Leave(*this, {lobbyName, roomName});
  }
  roomName.clear();
  lobbyName.clear();
  speakers.clear();
  connected = false;
  connecting = false;
  recording = false;
}

void VoiceClient::StartRecording() {
  if (recording) {
    return;
  }
  recording = true;
  if (hub != nullptr && !roomName.empty()) {
    hub->RecordingStarted(*this, {lobbyName, roomName});
  }
}

void VoiceClient::LinkSpeaker(const std::string& speaker) {
  // Links a voice once however often it is announced, so the signal is not repeated.
  if (std::find(speakers.begin(), speakers.end(), speaker) != speakers.end()) {
    return;
  }
  speakers.push_back(speaker);
  OnSpeakerLinked.Invoke(speaker);
}

void VoiceClient::RemoveSpeaker(const std::string& speaker) {
  const auto found = std::find(speakers.begin(), speakers.end(), speaker);
  if (found == speakers.end()) {
    return;
  }
  speakers.erase(found);
  OnRemoteVoiceRemoved.Invoke(speaker);
}

} // namespace platform::photon::voice
