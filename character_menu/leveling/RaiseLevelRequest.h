#pragma once

#include "progression/backend/ItemIdAndAmount.h"
#include "progression/rewards/PlayFabPrice.h"

#include <optional>
#include <vector>

namespace Marivel {

// A level-up click before anything is sent: what would go to the backend and what the levels it
// reaches cost. A listener that finds the price not covered sets `Refused`, and nothing is sent.
struct RaiseLevelRequest {
  std::vector<ItemIdAndAmount> Drinks;
  // Absent where the panel does not price levels.
  std::optional<std::vector<PlayFabPrice>> Prices;
  bool Refused = false;
};

} // namespace Marivel
