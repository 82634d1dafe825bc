#pragma once

#include "character_menu/leveling/BaseLevelingViewState.h"

namespace Marivel {

// Trains the level of a staff member equipped on the dancer with staff drinks; no popup follows.
class LevelingViewPersonnelExperienceState : public BaseLevelingViewState {
public:
  using BaseLevelingViewState::BaseLevelingViewState;

  std::vector<std::shared_ptr<TrainItemModel>> GetTrainItems() const override;
  void Upgrade(const Drinks& drinks) override;
  bool HasExperienceItems() const override;
};

} // namespace Marivel
