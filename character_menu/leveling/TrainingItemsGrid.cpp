/*
 * Holds the training items of one leveling mode, spawns a tile for each and merges their change
 * events into a single one. Refresh rebuilds connections, order and tiles together. The experience
 * total is computed from the models on demand, so it needs no updating when a choice changes.
 */
#include "character_menu/leveling/TrainingItemsGrid.h"

#include "character_menu/leveling/TrainItemView.h"

#include <algorithm>

namespace Marivel {

void TrainingItemsGrid::Show(const Models& models) {
  BaseTargetViewer::Show(models);
  Refresh();
}

void TrainingItemsGrid::Refresh() {
  modelConnections.clear();
  for (const auto& model : target) {
    if (model != nullptr) {
      modelConnections.push_back(model->OnSelectedAmountChangedEvent.Connect([this] { OnSelectedAmountChanged(); }));
    }
  }
  // Nulls have to go before the sort, whose comparison dereferences both sides.
  std::erase(target, nullptr);
  std::stable_sort(target.begin(), target.end(),
                   [](const auto& a, const auto& b) { return a->Experience < b->Experience; });
  views.clear();
  if (Common::GUI::ViewSpawner* rows = spawner.Get()) {
    views = rows->Spawn<std::shared_ptr<TrainItemModel>, TrainItemView>(target);
    for (std::size_t i = 0; i < views.size(); ++i) {
      // Skips the 14 characters of "CharacterMenu/", which names the tiles TrainItemView0,
      // TrainItemView1 and so on. A different prefix in TEMPLATE needs a different number here.
      views[i]->gameObject()->SetName(std::string(TrainItemView::TEMPLATE).substr(14) + std::to_string(i));
    }
  }
}

int TrainingItemsGrid::GetGeneralExperience() const {
  int total = 0;
  for (const auto& model : target) {
    if (model != nullptr) {
      // Two chosen units of 30 and one of 100 add up to 160.
      total += model->Experience * model->SelectedAmount();
    }
  }
  return total;
}

void TrainingItemsGrid::SelectAllItems() {
  for (const auto& model : target) {
    if (model != nullptr) {
      // Each amount that changes already raises the grid's event through its connection, so two
      // changed kinds give three events with the closing one.
      model->SetSelectedAmount(model->MaxAmount);
    }
  }
  OnSelectedDrinksChangedEvent.Invoke();
}

void TrainingItemsGrid::UnselectAllItems() {
  for (const auto& model : target) {
    if (model != nullptr) {
      model->SetSelectedAmount(0);
    }
  }
  OnSelectedDrinksChangedEvent.Invoke();
}

void TrainingItemsGrid::Hide() {
  modelConnections.clear();
  BaseTargetViewer::Hide();
}

} // namespace Marivel
