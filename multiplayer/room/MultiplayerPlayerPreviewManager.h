#pragma once

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "foundation/ui/ViewSpawner.h"
#include "multiplayer/room/ILobbyRoom.h"
#include "multiplayer/room/MultiplayerPlayerPreviewItem.h"
#include "progression/players/BasePlayer.h"

#include <memory>
#include <string>
#include <vector>

namespace Marivel::Multiplayer {

// What the sticker picker offers and how long a sticker shows.
struct StickerSettings {
  std::vector<std::string> keys;
  float scaleDuration = 0.25f;
  float showDuration = 3.0f;
};

// The strip of member cards beside the lobby's slots, one per roster member in roster order, and
// the stickers the members send each other.
class MultiplayerPlayerPreviewManager : public Common::GUI::BaseTargetViewer<std::vector<std::shared_ptr<BasePlayer>>> {
public:
  void SetSpawner(Common::GUI::ViewSpawner* value) { spawner = value; }
  void SetRoom(std::shared_ptr<ILobbyRoom> value) { room = std::move(value); }
  void SetStickerSettings(StickerSettings value) { stickers = std::move(value); }

  void Show(const std::vector<std::shared_ptr<BasePlayer>>& roster) override;
  void Hide() override;
  const std::vector<MultiplayerPlayerPreviewItem*>& PreviewItems() const { return previewItems; }
  // A sticker from a member: shown on that member's card, nowhere when it is not in the strip.
  void OnStickerReceived(const std::string& senderId, const std::string& stickerKey);

protected:
  void OnDestroy() override;

private:
  void OpenStickerPicker(MultiplayerPlayerPreviewItem& item);

  engine::Ref<Common::GUI::ViewSpawner> spawner;
  std::shared_ptr<ILobbyRoom> room;
  StickerSettings stickers;
  std::vector<MultiplayerPlayerPreviewItem*> previewItems;
  engine::Connection stickerConnection;
};

} // namespace Marivel::Multiplayer
