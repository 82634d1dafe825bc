#pragma once

#include "character_menu/leveling/BaseLevelingViewState.h"

namespace Marivel {

// Raises the dancer's qualification with shards of its own dance type; a popup names a new step.
class LevelingViewCharacterQualificationState : public BaseLevelingViewState {
public:
  using BaseLevelingViewState::BaseLevelingViewState;
  // Only the shards of the dancer's dance type.
  std::vector<ItemsCatalog::ItemPtr> GetExperienceItems(ItemType itemType) const override;
  std::vector<std::shared_ptr<TrainItemModel>> GetTrainItems() const override;
  void Upgrade(const Drinks& drinks) override;
  bool HasExperienceItems() const override;
};

} // namespace Marivel
