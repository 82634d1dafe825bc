/*
 * Writes a player's name, level and avatar into whichever row parts are set, and leaves them
 * untouched for a null player.
 */
#include "character_menu/cards/DancerView.h"

#include "foundation/localization/LocalizationManager.h"
#include "progression/players/BasePlayer.h"

namespace Marivel {

void DancerView::Show(const std::shared_ptr<BasePlayer>& player) {
  BaseTargetViewer::Show(player);
  if (player == nullptr) {
    return;
  }
  if (engine::Text* name = nameText.Get()) {
    name->SetText(player->PlayerName());
  }
  if (engine::Text* level = levelText.Get()) {
    // A player without an experience model is shown as level 1.
    level->SetText(Localization::LocalizationManager::GetFormatLocalizedString(
        "DANCER_VIEW_LEVEL", {player->ExperienceModel != nullptr ? player->ExperienceModel->Level : 1}));
  }
  if (engine::Image* avatar = avatarImage.Get()) {
    avatar->SetSprite(player->GetIconAddressableForAvatar());
    // Keeps an avatar that isn't the shape of its frame from being stretched.
    avatar->SetPreserveAspect(true);
  }
}

} // namespace Marivel
