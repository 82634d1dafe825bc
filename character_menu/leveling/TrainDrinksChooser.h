#pragma once

#include "character_menu/leveling/TrainItemModel.h"
#include "progression/backend/ItemIdAndAmount.h"

#include <memory>
#include <vector>

namespace Marivel {

// Which of the chosen training items a level-up click sends: cheapest per unit first, unit by
// unit, only until the experience still missing to the top level is covered, so surplus items are
// never handed to the backend.
class TrainDrinksChooser {
public:
  TrainDrinksChooser() = delete;

  // `missingExperience` is the top level's cumulative requirement minus the present experience;
  // a negative `topRequirement` (the table has no top row) sends everything chosen.
  static std::vector<ItemIdAndAmount> Choose(const std::vector<std::shared_ptr<TrainItemModel>>& kinds,
                                             int topRequirement, int presentExperience);
};

} // namespace Marivel
