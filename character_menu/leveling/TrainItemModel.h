#pragma once

#include "engine/core/Signal.h"
#include "progression/backend/ItemIdAndAmount.h"

#include <string>

namespace Marivel {

// One kind of training item offered by the leveling panel: how many the player holds and how many
// of them are chosen. The chosen amount stays within 0..MaxAmount.
class TrainItemModel {
public:
  TrainItemModel(std::string itemId, std::string addressableString, int maxAmount, int experience);

  std::string ItemId;
  std::string AddressableString;
  int MaxAmount = 0;
  int Experience = 0;
  int SelectedAmount() const { return selectedAmount; }

  // Raised only when the chosen amount really changes.
  engine::Signal<> OnSelectedAmountChangedEvent;

  void SetSelectedAmount(int value);
  void IncreaseAmount() { SetSelectedAmount(selectedAmount + 1); }
  void DecreaseAmount() { SetSelectedAmount(selectedAmount - 1); }
  void MaximizeAmount() { SetSelectedAmount(MaxAmount); }
  void SelectMaxAmount() { SetSelectedAmount(MaxAmount); }
  ItemIdAndAmount ToItemIdAndAmount() const { return ItemIdAndAmount{ItemId, selectedAmount}; }
  // "ItemId: {0}, AddressableString: {1}, SelectedAmount: {2}, MaxAmount: {3}, Experience: {4}"
  std::string ToString() const;

private:
  int selectedAmount = 0;
};

} // namespace Marivel
