/*
 * Keeps the chosen amount of one item kind within what is held and signals real changes.
 */
#include "character_menu/leveling/TrainItemModel.h"

#include <algorithm>

namespace Marivel {

// A negative held amount becomes 0, which also keeps the later clamp valid, since its upper bound
// must not lie below 0.
TrainItemModel::TrainItemModel(std::string itemId, std::string addressableString, int maxAmount, int experience)
    : ItemId(std::move(itemId)), AddressableString(std::move(addressableString)), MaxAmount(std::max(0, maxAmount)),
      Experience(experience) {}

void TrainItemModel::SetSelectedAmount(int value) {
  // With 5 held, a request for 7 becomes 5; repeating it then returns early without raising the
  // event.
  const int clamped = std::clamp(value, 0, MaxAmount);
  if (clamped == selectedAmount) {
    return;
  }
  selectedAmount = clamped;
  OnSelectedAmountChangedEvent.Invoke();
}

std::string TrainItemModel::ToString() const {
  return "ItemId: " + ItemId + ", AddressableString: " + AddressableString +
         ", SelectedAmount: " + std::to_string(selectedAmount) + ", MaxAmount: " + std::to_string(MaxAmount) +
         ", Experience: " + std::to_string(Experience);
}

} // namespace Marivel
