#pragma once

#include "foundation/common/Event.h"
#include "progression/catalog/IInventoryItem.h"

#include <memory>
#include <string>

namespace Marivel {

// One held item id: the backend instance id it was first seen with, the catalog id and the
// units held. Amounts may go to zero or below through removal; such a slot reads as empty.
class InventorySlotModel {
public:
  InventorySlotModel(std::string instanceId, std::string id, int amount);

  Common::Event<> OnItemSetEvent;
  Common::Event<> OnAmountChangedEvent;

  const std::string& InstanceId() const { return instanceId; }
  const std::string& Id() const { return id; }
  int Amount() const { return amount; }
  // No id, or at most 0 units.
  bool IsEmpty() const { return id.empty() || amount <= 0; }

  // The catalog item of Id (found ignoring case); kept once found, looked up again while absent.
  std::shared_ptr<IInventoryItem> ItemRecord() const;

  void Add(int value);
  void Remove(int value);
  void SetAmount(int value);
  // Empties the slot (id and amount); the kept catalog item stays.
  void Clear();

private:
  mutable std::shared_ptr<IInventoryItem> itemRecord;
  std::string instanceId;
  std::string id;
  int amount = 0;
};

} // namespace Marivel
