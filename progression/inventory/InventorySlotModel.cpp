/*
 * Holds one slot's ids and amount, and raises its events only after the new values are stored,
 * even if the amount stays the same.
 */
#include "progression/inventory/InventorySlotModel.h"

#include "progression/catalog/ItemsCatalog.h"

#include <utility>

namespace Marivel {

InventorySlotModel::InventorySlotModel(std::string instanceId_, std::string id_, int amount_)
    : instanceId(std::move(instanceId_)), id(std::move(id_)), amount(amount_) {}

std::shared_ptr<IInventoryItem> InventorySlotModel::ItemRecord() const {
  if (!itemRecord) {
    itemRecord = ItemsCatalog::GetItemById(id);
  }
  return itemRecord;
}

void InventorySlotModel::Add(int value) {
  amount += value;
  OnAmountChangedEvent.Invoke();
}

void InventorySlotModel::Remove(int value) {
  // Not clamped: 2 units less 5 leaves -3, and a later Add(4) gives 1.
  amount -= value;
  OnAmountChangedEvent.Invoke();
}

void InventorySlotModel::SetAmount(int value) {
  amount = value;
  OnAmountChangedEvent.Invoke();
}

void InventorySlotModel::Clear() {
  id.clear();
  amount = 0;
  OnItemSetEvent.Invoke();
  OnAmountChangedEvent.Invoke();
}

} // namespace Marivel
