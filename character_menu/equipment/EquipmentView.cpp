/*
 * Shows a dancer's staff slots with the attributes the staff add, and changes those slots through
 * the selection popup. Show hands the dancer to the slot views and connects their clicks. A slot
 * click opens the popup, whose confirm and reset events come back to Equip and Clear. Both change
 * the dancer first, then refresh the attributes and raise OnChangedEvent; the slot cards follow by
 * watching the dancer themselves.
 */
#include "character_menu/equipment/EquipmentView.h"

#include "character_menu/equipment/PersonnelSelectionPopup.h"
#include "character_menu/menu/CharacterMenuLayout.h"
#include "foundation/analytics/GameEvents.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/events/EventHolder.h"
#include "progression/catalog/PersonnelInventoryItem.h"
#include "progression/dancers/Character.h"
#include "progression/staff/PersonnelSaveData.h"

namespace Marivel {

using Layout = CharacterMenuLayout;

EquipmentView* EquipmentView::Build(engine::GameObject& parent, engine::Vector2 position) {
  engine::RectTransform* rect = Layout::Rect(parent, "EquipmentView", position, {420.0f, 760.0f});
  engine::GameObject& root = *rect->gameObject();
  Layout::Panel(root, "Back", {0.0f, 0.0f}, {420.0f, 760.0f});
  auto* view = root.AddComponent<EquipmentView>();
  view->SetObjectToHide(&root);
  // The index doubles as the PersonnelType value, so the slot types must run from 0 to 3 for
  // Slot() to find the right view. Index 2 gives x = -100 and y = -45, the lower left place.
  for (std::size_t i = 0; i < 4; ++i) {
    const float x = i % 2 == 0 ? -100.0f : 100.0f;
    const float y = i < 2 ? 225.0f : -45.0f;
    view->slotViews[i] = PersonnelSlotView::Build(root, static_cast<PersonnelType>(i), {x, y});
  }
  view->danceAttributesView =
      DanceAttributesView::Build(root, "PersonnelAttributes", {0.0f, -265.0f}, PowerLine::Hidden);
  return view;
}

void EquipmentView::Show(const std::shared_ptr<Character>& character) {
  BaseTargetViewer::Show(character);
  // The old connections go before new ones are made, so showing another dancer does not report
  // each click twice.
  slotConnections.clear();
  for (const auto& ref : slotViews) {
    if (PersonnelSlotView* slot = ref.Get()) {
      slot->Show(character);
      slotConnections.push_back(slot->OnUpgradeClickedEvent.Connect(
          [this](PersonnelType type) { OnPersonnelUpgradeClickedEvent.Invoke(Target(), type); }));
      slotConnections.push_back(slot->OnSlotClickedEvent.Connect(
          [this](PersonnelType type, const std::shared_ptr<Character>& dancer) { OnSlotClicked(type, dancer); }));
    }
  }
  RefreshAttributes();
}

void EquipmentView::RefreshAttributes() {
  if (DanceAttributesView* attributes = danceAttributesView.Get(); attributes != nullptr && Target() != nullptr) {
    attributes->Show(Target()->GetPersonnelDanceAttributes());
  }
}

// The dancer passed with the click is not used; the popup gets Target(), the same dancer that
// Equip and Clear will change.
void EquipmentView::OnSlotClicked(PersonnelType type, const std::shared_ptr<Character>&) {
  const auto dialogs = Common::Container::ContainerManager::Find<DialogManager>();
  auto* popup =
      dialogs != nullptr ? dialogs->OpenPersonnelSelectionPopup<PersonnelSelectionPopup>(Target(), type) : nullptr;
  if (popup == nullptr) {
    return;
  }
  // Reached only with an open popup, so a failed open leaves the earlier connections as they were.
  dialogConnections.clear();
  dialogConnections.push_back(popup->OnConfirmButtonClickedEvent.Connect(
      [this](const std::shared_ptr<PersonnelSaveData>& personnel) { Equip(personnel); }));
  dialogConnections.push_back(
      popup->OnResetButtonClickedEvent.Connect([this](PersonnelType cleared) { Clear(cleared); }));
}

void EquipmentView::Equip(const std::shared_ptr<PersonnelSaveData>& personnel) {
  const auto& character = Target();
  const auto record = personnel != nullptr ? personnel->ItemRecord() : nullptr;
  if (character == nullptr || record == nullptr || record->CustomData() == nullptr) {
    return;
  }
  // The slot is taken from the member's catalogue record and not from the slot clicked. The dancer
  // stores the InstanceId, while the broadcast below sends Id.
  character->EquipItem(record->CustomData()->PersonnelType, personnel->InstanceId);
  RefreshAttributes();
  Common::EventsSystem::EventHolder<GameEvents>::Dispatcher().Broadcast(GameEvents::EquippedItem, personnel->Id);
  OnChangedEvent.Invoke();
}

void EquipmentView::Clear(PersonnelType type) {
  if (Target() == nullptr) {
    return;
  }
  Target()->ClearSlot(type);
  RefreshAttributes();
  OnChangedEvent.Invoke();
}

void EquipmentView::Dispose() {
  slotConnections.clear();
  dialogConnections.clear();
}

// Connections are dropped before the slots hide, so no click reaches this view from then on.
void EquipmentView::Hide() {
  Dispose();
  for (const auto& ref : slotViews) {
    if (PersonnelSlotView* slot = ref.Get()) {
      slot->Hide();
    }
  }
  BaseTargetViewer::Hide();
}

} // namespace Marivel
