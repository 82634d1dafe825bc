#pragma once

#include "character_menu/leveling/TrainItemModel.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "foundation/ui/ViewSpawner.h"

#include <memory>
#include <vector>

namespace Marivel {

class TrainItemView;

// The kinds of training items a leveling mode accepts, one tile each, cheapest per unit first.
// Every real change of one kind's choice raises OnSelectedDrinksChangedEvent.
class TrainingItemsGrid : public Common::GUI::BaseTargetViewer<std::vector<std::shared_ptr<TrainItemModel>>> {
public:
  using Models = std::vector<std::shared_ptr<TrainItemModel>>;

  engine::Signal<> OnSelectedDrinksChangedEvent;

  void SetSpawner(Common::GUI::ViewSpawner* value) { spawner = value; }
  const Models& TrainItemModels() const { return Target(); }
  const std::vector<TrainItemView*>& Views() const { return views; }

  void Show(const Models& models) override;
  void Hide() override;
  void Refresh();
  // Experience × chosen units over every kind; 0 without kinds.
  int GetGeneralExperience() const;
  // Both raise OnSelectedDrinksChangedEvent once more at the end, also when nothing changed.
  void SelectAllItems();
  void UnselectAllItems();

private:
  void OnSelectedAmountChanged() { OnSelectedDrinksChangedEvent.Invoke(); }

  engine::Ref<Common::GUI::ViewSpawner> spawner;
  std::vector<TrainItemView*> views;
  std::vector<engine::Connection> modelConnections;
};

} // namespace Marivel
