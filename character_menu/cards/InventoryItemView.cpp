/*
 * Fills a staff member's tile from its save data and reports clicks on it. Show passes the data to
 * the base viewer, then writes each part that is present and wires the button; a click raises
 * OnItemSelectedEvent with the view itself, and the listener decides whether to call Select. The
 * selection marker's active flag is the only record of being selected. Hide and OnDestroy both go
 * through Dispose, so the button's callback, which captures this view, is removed first.
 */
#include "character_menu/cards/InventoryItemView.h"

#include "backend/user/PlayFabUserManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/PersonnelInventoryItem.h"
#include "progression/staff/PersonnelSaveData.h"

namespace Marivel {

void InventoryItemView::SetParts(const Parts& parts) {
  nameText = parts.nameText;
  levelText = parts.levelText;
  button = parts.button;
  icon = parts.icon;
  attributesView = parts.attributesView;
  selection = parts.selection;
}

void InventoryItemView::Show(const std::shared_ptr<PersonnelSaveData>& data) {
  BaseTargetViewer::Show(data);
  if (data == nullptr) {
    return;
  }
  // The catalog record may be missing; the name then falls back to the raw Id and the icon to an
  // empty sprite name.
  const auto record = data->ItemRecord();
  if (engine::Text* name = nameText.Get()) {
    name->SetText(record != nullptr ? record->LocalizedDisplayName() : data->Id);
  }
  // The level of the account's own staff member with this id (the shown copy may be older).
  int level = data->ExperienceModel.Level;
  if (const auto account = PlayFabUserManager::Account()) {
    for (const auto& member : account->Personnel) {
      if (member != nullptr && member->InstanceId == data->InstanceId) {
        level = member->ExperienceModel.Level;
      }
    }
  }
  if (engine::Text* label = levelText.Get()) {
    label->SetText(Localization::LocalizationManager::GetFormatLocalizedString("INVENTORY_ITEM_VIEW_LEVEL", {level}));
  }
  if (engine::Image* image = icon.Get()) {
    const auto* custom = record != nullptr ? record->CustomData() : nullptr;
    image->SetSprite(custom != nullptr ? custom->IconAddressable : std::string());
  }
  if (ItemDanceAttributesView* attributes = attributesView.Get()) {
    attributes->Init(data->DanceAttributes().TotalAttributes());
  }
  if (engine::Button* shown = button.Get()) {
    // Clearing first keeps a reused tile from raising the event twice per click. It also drops
    // listeners that others put on this button.
    shown->OnClick().RemoveAllListeners();
    shown->OnClick().AddListener([this] { OnItemSelectedEvent.Invoke(*this); });
  }
  // A newly shown tile starts unselected, so call Select after Show, not before.
  Deselect();
}

void InventoryItemView::Select() {
  if (engine::GameObject* marker = selection.Get()) {
    marker->SetActive(true);
  }
}

void InventoryItemView::Deselect() {
  if (engine::GameObject* marker = selection.Get()) {
    marker->SetActive(false);
  }
}

// Reads the marker's own flag, so a view without a marker reports false even after Select.
bool InventoryItemView::IsSelected() const {
  const engine::GameObject* marker = selection.Get();
  return marker != nullptr && marker->ActiveSelf();
}

void InventoryItemView::Dispose() {
  if (engine::Button* shown = button.Get()) {
    shown->OnClick().RemoveAllListeners();
  }
}

void InventoryItemView::Hide() {
  Dispose();
  BaseTargetViewer::Hide();
}

void InventoryItemView::OnDestroy() {
  Dispose();
  BaseTargetViewer::OnDestroy();
}

} // namespace Marivel
