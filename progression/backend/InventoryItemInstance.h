#pragma once

#include <optional>
#include <string>

namespace Marivel {

// What the account reads of one backend inventory item instance.
struct InventoryItemInstance {
  std::string ItemId;
  std::string ItemInstanceId;
  std::optional<int> RemainingUses;
};

} // namespace Marivel
