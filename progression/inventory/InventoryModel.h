#pragma once

#include "foundation/tables/BuffType.h"
#include "progression/common/ItemType.h"
#include "progression/inventory/InventorySlotModel.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Marivel {

// The client's mirror of the backend inventory: one slot per item id (ids compared ignoring
// case), in order of first arrival. Slots are shared so views can keep watching one across a
// refresh; emptied slots stay until a removal of an unknown id sweeps them. Main thread only.
class InventoryModel {
public:
  using SlotPtr = std::shared_ptr<InventorySlotModel>;

  InventoryModel() = default;
  explicit InventoryModel(std::vector<SlotPtr> slots);

  const std::vector<SlotPtr>& Slots() const { return slots; }

  // Adds to the first slot of the id (its instance id unchanged), or appends a new slot.
  void AddItem(std::string instanceId, std::string itemId, int amount);
  // Takes from the first slot of the id, without a lower bound; the slot stays. When no slot has
  // the id, sweeps the empty slots instead.
  void RemoveItem(std::string_view itemId, int amount);
  // Every slot to 0, last to first; the slot objects stay.
  void Clear();
  void RemoveEmptySlots();

  // Units of the first non-empty slot of a catalog item with that id; 0 when none.
  int GetAmountOfItem(std::string_view itemId) const;
  // Non-empty slots whose catalog item is of the class, in slot order.
  std::vector<SlotPtr> GetAllItemsOfType(ItemType itemType) const;
  // The first booster slot of the buff type; nullptr when none.
  SlotPtr GetBuffSlotByType(Data::TableDatabase::Records::BuffType buffType) const;
  // The first slot, empty or not, with the instance id (ignoring case); nullptr when none.
  SlotPtr GetSlotByInstanceId(std::string_view instanceId) const;
  // All amounts, empty slots included, summed as a float and truncated.
  int GetAllItemsAmount() const;

private:
  std::vector<SlotPtr> slots;
};

} // namespace Marivel
