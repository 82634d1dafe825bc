/*
 * Shows one inventory item as a dancer tile: it sets the portrait and the matching sex marker,
 * then rewires the button to raise ButtonClicked with that item's sex.
 */
#include "character_menu/creation/DancerShardAndGenderView.h"

#include "engine/core/GameObject.h"
#include "progression/catalog/CharacterInventoryItem.h"

namespace Marivel::GUI {

void DancerShardAndGenderView::Show(const std::shared_ptr<CharacterInventoryItem>& item) {
  BaseTargetViewer::Show(item);
  const auto* data = item != nullptr ? item->CustomData() : nullptr;
  // An item without data gives None, which turns both markers off.
  const Sexes sex = data != nullptr ? data->Sex : Sexes::None;
  if (dancerShardImage && data != nullptr) {
    dancerShardImage->SetSprite(data->IconAddressable);
  }
  if (maleMark) {
    maleMark->SetActive(sex == Sexes::Male);
  }
  if (femaleMark) {
    femaleMark->SetActive(sex == Sexes::Female);
  }
  if (button) {
    // Each Show adds a listener holding its own copy of sex, so the previous one must go first or
    // a press would fire twice.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([this, sex] { ButtonClicked.Invoke(sex); });
  }
}

void DancerShardAndGenderView::OnDestroy() {
  if (button) {
    button->OnClick().RemoveAllListeners();
  }
  BaseTargetViewer::OnDestroy();
}

} // namespace Marivel::GUI
