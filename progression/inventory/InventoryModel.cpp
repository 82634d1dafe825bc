/*
 * Keeps a list of shared slots and answers questions by scanning it from the front, so the first
 * match wins. Amounts change through the slots' own methods, which notify listeners; appending and
 * sweeping change the list itself and raise no event here. Queries by item id, class or buff type
 * read the slot's catalog item, so a held item missing from the catalog doesn't match them.
 */
#include "progression/inventory/InventoryModel.h"

#include "foundation/extensions/StringExtensions.h"
#include "progression/catalog/BuffInventoryItem.h"
#include "progression/catalog/ItemsCatalog.h"

#include <utility>

namespace Marivel {

InventoryModel::InventoryModel(std::vector<SlotPtr> slots_) : slots(std::move(slots_)) {}

void InventoryModel::AddItem(std::string instanceId, std::string itemId, int amount) {
  for (const auto& slot : slots) {
    if (StringExtensions::EqualsIgnoreCase(slot->Id(), itemId)) {
      slot->Add(amount);
      return;
    }
  }
  slots.push_back(std::make_shared<InventorySlotModel>(std::move(instanceId), std::move(itemId), amount));
}

void InventoryModel::RemoveItem(std::string_view itemId, int amount) {
  for (const auto& slot : slots) {
    if (StringExtensions::EqualsIgnoreCase(slot->Id(), itemId)) {
      slot->Remove(amount);
      return;
    }
  }
  RemoveEmptySlots();
}

void InventoryModel::Clear() {
  // Takes each slot's own amount away: 5 becomes 5 - 5 = 0, and -3 becomes -3 - (-3) = 0. This
  // relies on one slot per id, since RemoveItem takes from the first match.
  for (std::size_t i = slots.size(); i > 0; --i) {
    // Held by value: removing may change the slot's id, which the call must not read afterwards.
    const SlotPtr slot = slots[i - 1];
    const std::string id = slot->Id();
    RemoveItem(id, slot->Amount());
  }
}

void InventoryModel::RemoveEmptySlots() {
  // Runs backwards because erasing shifts only the slots behind the erased one, which have been
  // checked already.
  for (std::size_t i = slots.size(); i > 0; --i) {
    if (slots[i - 1]->IsEmpty()) {
      slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(i - 1));
    }
  }
}

int InventoryModel::GetAmountOfItem(std::string_view itemId) const {
  for (const auto& slot : slots) {
    // Skipped before ItemRecord is called, so an empty slot costs no catalog lookup.
    if (slot->IsEmpty()) {
      continue;
    }
    const auto record = slot->ItemRecord();
    if (record && StringExtensions::EqualsIgnoreCase(record->Item().ItemId, itemId)) {
      return slot->Amount();
    }
  }
  return 0;
}

std::vector<InventoryModel::SlotPtr> InventoryModel::GetAllItemsOfType(ItemType itemType) const {
  std::vector<SlotPtr> result;
  for (const auto& slot : slots) {
    if (slot->IsEmpty()) {
      continue;
    }
    const auto record = slot->ItemRecord();
    if (record && ItemsCatalog::ParseItemClass(record->Item()) == itemType) {
      result.push_back(slot);
    }
  }
  return result;
}

InventoryModel::SlotPtr InventoryModel::GetBuffSlotByType(Data::TableDatabase::Records::BuffType buffType) const {
  for (const auto& slot : GetAllItemsOfType(ItemType::Buff)) {
    const auto buff = std::dynamic_pointer_cast<BuffInventoryItem>(slot->ItemRecord());
    if (buff && buff->CustomData() != nullptr && buff->CustomData()->BuffType == buffType) {
      return slot;
    }
  }
  return nullptr;
}

InventoryModel::SlotPtr InventoryModel::GetSlotByInstanceId(std::string_view instanceId) const {
  for (const auto& slot : slots) {
    if (StringExtensions::EqualsIgnoreCase(slot->InstanceId(), instanceId)) {
      return slot;
    }
  }
  return nullptr;
}

int InventoryModel::GetAllItemsAmount() const {
  float sum = 0.0f;
  for (const auto& slot : slots) {
    // A slot below zero lowers the total: amounts 5 and -2 give 3.
    sum += static_cast<float>(slot->Amount());
  }
  return static_cast<int>(sum);
}

} // namespace Marivel
