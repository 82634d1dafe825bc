#pragma once

#include "foundation/common/Event.h"
#include "foundation/tables/QTEType.h"

#include <string>
#include <vector>

namespace Marivel::Multiplayer {

// The realtime room as the lobby's pickers see it: what kind of room it is, who is master now,
// the master-only writes of the room-wide choices, the member's own song ban, and the reported
// changes of the members' properties. Writes reach the pickers only when the service reports
// them back (through the lobby), never directly.
class ILobbyRoom {
public:
  virtual ~ILobbyRoom() = default;

  // Visible in the realtime lobby (public) or entered by invitation (private).
  virtual bool IsPublicRoom() const = 0;
  virtual bool IsLocalMaster() const = 0;

  // Master-only writes; on any other member they do nothing.
  virtual void SetDanceType(QTEType type) = 0;
  virtual void SetDanceLevel(int levelId) = 0;
  virtual void SetCloseDialogs() = 0;
  // The local member's own player property.
  virtual void SetSongBan(int levelId) = 0;

  // The song ban of every realtime member that has one, in member order.
  virtual std::vector<int> BannedSongs() const = 0;
  // Raised for every reported change of any member's player properties.
  virtual Common::Event<>& OnMemberPropertiesChanged() = 0;

  // A sticker shown over a member's card on every other member's screen.
  virtual void SendSticker(const std::string& playerId, const std::string& stickerKey) = 0;
  // (sender's player id, sticker key) of every sticker another member sent.
  virtual Common::Event<std::string, std::string>& OnStickerReceived() = 0;
};

} // namespace Marivel::Multiplayer
