/*
 * Builds the member cards from the roster and carries stickers both ways between them and the
 * room. Show spawns the cards and subscribes to the room, Hide and OnDestroy drop that
 * subscription, and a later Show makes it again, so the room has to be set before Show. An
 * incoming sticker finds its card by roster position, while an outgoing one starts at a card's
 * button, goes through the picker dialog and ends in the room.
 */
#include "multiplayer/room/MultiplayerPlayerPreviewManager.h"

#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/localization/LocalizationManager.h"
#include "menus/profile/ImageSelectionPopup.h"

namespace Marivel::Multiplayer {

using Common::Container::ContainerManager;
using Localization::LocalizationManager;

void MultiplayerPlayerPreviewManager::Show(const std::vector<std::shared_ptr<BasePlayer>>& roster) {
  BaseTargetViewer::Show(roster);
  if (Common::GUI::ViewSpawner* rows = spawner.Get()) {
    previewItems = rows->Spawn<std::shared_ptr<BasePlayer>, MultiplayerPlayerPreviewItem>(roster);
  }
  for (MultiplayerPlayerPreviewItem* item : previewItems) {
    if (StickerView* sticker = item->Sticker()) {
      sticker->SetDurations(stickers.scaleDuration, stickers.showDuration);
    }
    item->SetStickerHandler([this](MultiplayerPlayerPreviewItem& card) { OpenStickerPicker(card); });
  }
  // One subscription however often the strip is shown again.
  if (room != nullptr && !stickerConnection.Connected()) {
    stickerConnection = room->OnStickerReceived().Connect(
        [this](const std::string& sender, const std::string& key) { OnStickerReceived(sender, key); });
  }
}

void MultiplayerPlayerPreviewManager::Hide() {
  stickerConnection.Disconnect();
  BaseTargetViewer::Hide();
}

void MultiplayerPlayerPreviewManager::OnDestroy() {
  stickerConnection.Disconnect();
  BaseTargetViewer::OnDestroy();
}

void MultiplayerPlayerPreviewManager::OnStickerReceived(const std::string& senderId, const std::string& stickerKey) {
  // Roster and cards are matched by index, so the shorter of the two sets the limit; a null member
  // is skipped but still takes up its place.
  for (std::size_t i = 0; i < target.size() && i < previewItems.size(); ++i) {
    if (target[i] != nullptr && StringExtensions::EqualsIgnoreCase(target[i]->PlayerId(), senderId)) {
      if (StickerView* sticker = previewItems[i]->Sticker()) {
        sticker->Show(stickerKey);
      }
      return;
    }
  }
}

void MultiplayerPlayerPreviewManager::OpenStickerPicker(MultiplayerPlayerPreviewItem& item) {
  const auto dialogs = ContainerManager::Find<DialogManager>();
  if (dialogs == nullptr) {
    return;
  }
  // The picker can still be open when the card is gone, so the callback holds a Ref and checks it,
  // while its shared pointer keeps the room alive until the callback is released.
  engine::Ref<MultiplayerPlayerPreviewItem> card(&item);
  std::shared_ptr<ILobbyRoom> sender = room;
  dialogs->OpenImageSelectionPopup(
      ImageSelectionData(LocalizationManager::GetLocalizedString("STICKER_SELECTION_POPUP_TITLE"),
                         LocalizationManager::GetLocalizedString("STICKER_SELECTION_POPUP_MESSAGE"), "", true,
                         stickers.keys, [card, sender](const std::string& key) {
                           MultiplayerPlayerPreviewItem* shown = card.Get();
                           if (shown == nullptr || key.empty()) {
                             return;
                           }
                           // The sender's card shows the sticker at once, without waiting for the
                           // room to report it back.
                           if (StickerView* sticker = shown->Sticker()) {
                             sticker->Show(key);
                           }
                           if (sender != nullptr) {
                             sender->SendSticker(shown->PlayerId(), key);
                           }
                         }));
}

} // namespace Marivel::Multiplayer
