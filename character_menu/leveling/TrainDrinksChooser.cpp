/*
 * Walks the chosen items from the least experience per unit upwards and counts units until the gap
 * to the top level is closed.
 */
#include "character_menu/leveling/TrainDrinksChooser.h"

#include <algorithm>

namespace Marivel {

std::vector<ItemIdAndAmount> TrainDrinksChooser::Choose(const std::vector<std::shared_ptr<TrainItemModel>>& kinds,
                                                        int topRequirement, int presentExperience) {
  std::vector<std::shared_ptr<TrainItemModel>> ordered;
  std::copy_if(kinds.begin(), kinds.end(), std::back_inserter(ordered),
               [](const auto& kind) { return kind != nullptr; });
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a->Experience < b->Experience; });
  const bool unlimited = topRequirement < 0;
  // Widened before the subtraction, so it cannot overflow an int. At or above the top requirement
  // the gap is zero or less and the result stays empty.
  const long long missing = static_cast<long long>(topRequirement) - presentExperience;
  std::vector<ItemIdAndAmount> drinks;
  long long total = 0;
  for (const auto& kind : ordered) {
    if (!unlimited && total >= missing) {
      break;
    }
    int units = 0;
    // The last unit may overshoot. With 60 missing, three chosen units of 10 and two of 50 bring
    // the total to 30 and then 80, so three and one are sent.
    while (units < kind->SelectedAmount() && (unlimited || total < missing)) {
      ++units;
      total += kind->Experience;
    }
    if (units > 0) {
      drinks.push_back(ItemIdAndAmount{kind->ItemId, units});
    }
  }
  return drinks;
}

} // namespace Marivel
