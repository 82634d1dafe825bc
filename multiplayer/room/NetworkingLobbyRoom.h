/*
 * Declares the adapter that lets room code work against ILobbyRoom while a NetworkingLobby does
 * the networking, with two events of its own that relay the lobby's.
 */
#pragma once

#include "engine/core/Connection.h"
#include "multiplayer/room/ILobbyRoom.h"

namespace Marivel {
class NetworkingLobby;
}

namespace Marivel::Multiplayer {

// The lobby client's current realtime room behind the pickers and the member strip.
class NetworkingLobbyRoom : public ILobbyRoom {
public:
  explicit NetworkingLobbyRoom(NetworkingLobby& lobby);

  bool IsPublicRoom() const override;
  bool IsLocalMaster() const override;
  void SetDanceType(QTEType type) override;
  void SetDanceLevel(int levelId) override;
  void SetCloseDialogs() override;
  void SetSongBan(int levelId) override;
  std::vector<int> BannedSongs() const override;
  Common::Event<>& OnMemberPropertiesChanged() override { return memberPropertiesChanged; }
  void SendSticker(const std::string& playerId, const std::string& stickerKey) override;
  Common::Event<std::string, std::string>& OnStickerReceived() override { return stickerReceived; }

private:
  // Not owned. The constructor sets it from a reference, so it is never null, but the lobby must
  // stay alive as long as this object is used.
  NetworkingLobby* lobby = nullptr;
  Common::Event<> memberPropertiesChanged;
  Common::Event<std::string, std::string> stickerReceived;
  engine::Connection propertiesConnection;
  engine::Connection stickerConnection;
};

} // namespace Marivel::Multiplayer
