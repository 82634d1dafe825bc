/*
 * Keeps the rooms of one process and passes voice news between their members. Clients own the hub
 * through shared pointers while rooms hold them weakly, so a room never keeps a client alive and
 * dead entries are skipped or swept. Join and Leave change membership at once, but listeners hear
 * of voices through the main-thread queue, where Tell checks again that they are still in the
 * room.
 */
#include "platform/photon/voice/VoiceHub.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/core/StaticResets.h"

#include <algorithm>

namespace platform::photon::voice {

namespace {

// A function-local static is built on first use, so it is ready even during static initialisation.
std::shared_ptr<VoiceHub>& LocalSlot() {
  static std::shared_ptr<VoiceHub> hub;
  return hub;
}

const bool registered = engine::StaticResets::Register("VoiceHub", [] { VoiceHub::ResetLocal(); });

// Tells `listener` on a later frame, while it is still there and still in that room.
template <typename F>
void Tell(const std::shared_ptr<VoiceClient>& listener, const std::string& roomName, F action) {
  engine::MainThreadQueue::Post([weak = std::weak_ptr<VoiceClient>(listener), roomName, action] {
    if (const auto alive = weak.lock(); alive != nullptr && alive->RoomName() == roomName) {
      action(*alive);
    }
  });
}

} // namespace

std::shared_ptr<VoiceHub> VoiceHub::Local() {
  if (LocalSlot() == nullptr) {
    LocalSlot() = std::make_shared<VoiceHub>();
  }
  return LocalSlot();
}

void VoiceHub::ResetLocal() { LocalSlot().reset(); }

std::shared_ptr<VoiceClient> VoiceHub::CreateClient(const std::string& userId) {
  // Needs the hub itself to be owned by a shared_ptr; otherwise shared_from_this throws.
  return std::make_shared<VoiceClient>(shared_from_this(), userId);
}

std::vector<std::shared_ptr<VoiceClient>> VoiceHub::LiveMembers(const RoomKey& key) const {
  std::vector<std::shared_ptr<VoiceClient>> live;
  if (const auto room = rooms.find(key); room != rooms.end()) {
    for (const auto& weak : room->second.members) {
      if (auto member = weak.lock()) {
        live.push_back(std::move(member));
      }
    }
  }
  return live;
}

std::vector<std::string> VoiceHub::Members(const std::string& lobbyName, const std::string& roomName) const {
  std::vector<std::string> ids;
  for (const auto& member : LiveMembers({lobbyName, roomName})) {
    ids.push_back(member->UserId());
  }
  return ids;
}

bool VoiceHub::Hears(const VoiceClient& listener, const std::string& speaker) const {
  if (listener.RoomName().empty()) {
    return false;
  }
  const auto& linked = listener.LinkedSpeakers();
  if (std::find(linked.begin(), linked.end(), speaker) == linked.end()) {
    return false;
  }
  for (const auto& member : LiveMembers({listener.lobbyName, listener.RoomName()})) {
    if (member->UserId() == speaker) {
      return member->IsSending();
    }
  }
  return false;
}

bool VoiceHub::Join(const std::shared_ptr<VoiceClient>& client, const RoomKey& key, const VoiceRoomOptions& options) {
  // The first joiner's options shape the room; for an existing room the passed ones are ignored.
  auto [entry, created] = rooms.try_emplace(key);
  Room& room = entry->second;
  if (created) {
    room.options = options;
  }
  const auto live = LiveMembers(key);
  // A maxPlayers of 0 means no limit. Only live members count: with a limit of 2, one live and one
  // expired entry still leave a place.
  if (!room.options.isOpen ||
      (room.options.maxPlayers > 0 && static_cast<int>(live.size()) >= room.options.maxPlayers)) {
    // Without this, a refused join would leave behind an empty room, such as one just created
    // closed.
    if (live.empty()) {
      rooms.erase(entry);
    }
    return false;
  }
  room.members.push_back(client);
  return true;
}

void VoiceHub::Leave(VoiceClient& client, const RoomKey& key) {
  const auto room = rooms.find(key);
  if (room == rooms.end()) {
    return;
  }
  auto& members = room->second.members;
  // The null test also catches a client leaving from its destructor, whose weak pointer no longer
  // locks.
  members.erase(std::remove_if(members.begin(), members.end(),
                               [&client](const std::weak_ptr<VoiceClient>& weak) {
                                 const auto member = weak.lock();
                                 return member == nullptr || member.get() == &client;
                               }),
                members.end());
  // Copied because the queued calls may run after the client is gone.
  const std::string speaker = client.UserId();
  for (const auto& member : LiveMembers(key)) {
    Tell(member, key.second, [speaker](VoiceClient& listener) { listener.RemoveSpeaker(speaker); });
  }
  // Expired entries were swept above, so an empty list means that the last live member has left.
  if (members.empty()) {
    rooms.erase(room);
  }
}

void VoiceHub::RecordingStarted(VoiceClient& client, const RoomKey& key) {
  const std::string speaker = client.UserId();
  for (const auto& member : LiveMembers(key)) {
    if (member.get() != &client) {
      Tell(member, key.second, [speaker](VoiceClient& listener) { listener.LinkSpeaker(speaker); });
    }
  }
}

} // namespace platform::photon::voice
