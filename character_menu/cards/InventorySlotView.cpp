/*
 * Shows an inventory slot and keeps its amount current while it is on screen. Show drops the
 * previous slot's wiring, fills the tile, then subscribes to the new slot's amount changes; Unwire
 * is the single place that undoes this, shared by Show, Hide and OnDestroy.
 */
#include "character_menu/cards/InventorySlotView.h"

#include "progression/catalog/BaseItemJson.h"
#include "progression/catalog/IInventoryItem.h"
#include "progression/inventory/InventorySlotModel.h"

#include <string>

namespace Marivel {

void InventorySlotView::Show(const std::shared_ptr<InventorySlotModel>& slot) {
  BaseTargetViewer::Show(slot);
  Unwire();
  if (slot == nullptr) {
    return;
  }
  if (engine::Button* button = slotButton.Get()) {
    // The slot is read through Target() at click time, so the callback holds no slot of its own.
    clickListener = button->OnClick().AddListener([this] { OnSlotClickedEvent.Invoke(Target()); });
  }
  const auto record = slot->ItemRecord();
  if (engine::Image* image = itemImage.Get()) {
    const auto* custom = record != nullptr ? record->CustomData() : nullptr;
    image->SetSprite(custom != nullptr ? custom->IconAddressable : std::string());
  }
  if (engine::Text* name = itemNameText.Get()) {
    name->SetText(record != nullptr ? record->LocalizedDisplayName() : slot->Id());
  }
  // The event reports only later changes, so the current amount is written once here.
  RefreshAmount();
  amountConnection = slot->OnAmountChangedEvent.Connect([this] { RefreshAmount(); });
}

void InventorySlotView::RefreshAmount() {
  if (engine::Text* amount = itemAmountText.Get(); amount != nullptr && Target() != nullptr) {
    amount->SetText(std::to_string(Target()->Amount()));
  }
}

void InventorySlotView::Unwire() {
  amountConnection = {};
  if (engine::Button* button = slotButton.Get(); button != nullptr && clickListener >= 0) {
    button->OnClick().RemoveListener(clickListener);
  }
  // Marks that no listener is held, so a second Unwire removes nothing.
  clickListener = -1;
}

void InventorySlotView::Hide() {
  Unwire();
  BaseTargetViewer::Hide();
}

void InventorySlotView::OnDestroy() {
  Unwire();
  BaseTargetViewer::OnDestroy();
}

} // namespace Marivel
