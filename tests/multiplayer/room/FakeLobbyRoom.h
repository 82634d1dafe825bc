#pragma once

// One realtime room shared by several members in a test: who is master, the members' song bans,
// and every master-only write, which a test hands to the pickers as the lobby would once the
// service reports it.

#include "multiplayer/room/ILobbyRoom.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace roomtest {

struct SharedRoom {
  bool isPublic = true;
  std::string master = "master";
  // (member, banned level) in member order.
  std::vector<std::pair<std::string, int>> bans;
  // (key, value) of every room write that went through, in order.
  std::vector<std::pair<std::string, int>> writes;
  std::vector<Common::Event<>*> listeners;
  std::vector<class FakeLobbyRoom*> members;
};

class FakeLobbyRoom : public Marivel::Multiplayer::ILobbyRoom {
public:
  FakeLobbyRoom(std::shared_ptr<SharedRoom> room, std::string member) : room(std::move(room)), id(std::move(member)) {
    this->room->listeners.push_back(&changed);
    this->room->members.push_back(this);
  }
  ~FakeLobbyRoom() override {
    std::erase(room->listeners, &changed);
    std::erase(room->members, this);
  }

  bool IsPublicRoom() const override { return room->isPublic; }
  bool IsLocalMaster() const override { return room->master == id; }
  void SetDanceType(Marivel::QTEType type) override { Write("DanceType", static_cast<int>(type)); }
  void SetDanceLevel(int levelId) override { Write("StageId", levelId); }
  void SetCloseDialogs() override { Write("CloseDialogs", 1); }
  void SetSongBan(int levelId) override {
    bool replaced = false;
    for (auto& [member, level] : room->bans) {
      if (member == id) {
        level = levelId;
        replaced = true;
      }
    }
    if (!replaced) {
      room->bans.emplace_back(id, levelId);
    }
    for (Common::Event<>* listener : room->listeners) {
      listener->Invoke();
    }
  }
  std::vector<int> BannedSongs() const override {
    std::vector<int> levels;
    for (const auto& [member, level] : room->bans) {
      levels.push_back(level);
    }
    return levels;
  }
  Common::Event<>& OnMemberPropertiesChanged() override { return changed; }
  // Event 6 goes to every other member.
  void SendSticker(const std::string& playerId, const std::string& key) override {
    for (FakeLobbyRoom* member : room->members) {
      if (member != this) {
        member->stickers.Invoke(playerId, key);
      }
    }
  }
  Common::Event<std::string, std::string>& OnStickerReceived() override { return stickers; }

private:
  void Write(const std::string& key, int value) {
    if (IsLocalMaster()) {
      room->writes.emplace_back(key, value);
    }
  }

  std::shared_ptr<SharedRoom> room;
  std::string id;
  Common::Event<> changed;
  Common::Event<std::string, std::string> stickers;
};

} // namespace roomtest
