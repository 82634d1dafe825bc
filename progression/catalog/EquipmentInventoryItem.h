/*
 * Binds the shared item template to the clothing record, adding only a constructor that moves the
 * entry on and its own class name.
 */
#pragma once

#include "progression/catalog/BaseInventoryItem.h"
#include "progression/catalog/EquipmentItemJson.h"

namespace Marivel {

// A clothing item (Equipment).
class EquipmentInventoryItem : public BaseInventoryItem<EquipmentItemJson> {
public:
  explicit EquipmentInventoryItem(CatalogItem entry) : BaseInventoryItem<EquipmentItemJson>(std::move(entry)) {}

protected:
  const char* ClassName() const override { return "EquipmentInventoryItem"; }
};

} // namespace Marivel
