/*
 * Fills a portrait and a level label from one dancer, skipping whichever part was not set and
 * stopping after the base call when there is no dancer.
 */
#include "character_menu/cards/ArenaDancerCharacterView.h"

#include "battle/abilities/Ability.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/dancers/Character.h"

#include <string>

namespace Marivel {

void ArenaDancerCharacterView::Show(const std::shared_ptr<Character>& character) {
  BaseTargetViewer::Show(character);
  if (character == nullptr) {
    return;
  }
  if (engine::Image* avatar = avatarImage.Get()) {
    const auto record = character->GetCharacterRecord();
    // A dancer without a record or custom data gets an empty sprite path.
    const auto* data = record != nullptr ? record->CustomData() : nullptr;
    avatar->SetSprite(data != nullptr ? data->IconAddressable : std::string());
  }
  if (engine::Text* level = levelText.Get()) {
    // The colour tag closes before the number, so only "Lv" is tinted.
    level->SetText("<color=#" + Ability::ToHexRGB(levelWordColor) + ">Lv</color> " +
                   std::to_string(character->ExperienceModel.Level));
  }
}

} // namespace Marivel
