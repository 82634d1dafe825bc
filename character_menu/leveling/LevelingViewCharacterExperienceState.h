#pragma once

#include "character_menu/leveling/BaseLevelingViewState.h"

namespace Marivel {

// Trains the dancer's level with training drinks; every successful training ends in the result popup.
class LevelingViewCharacterExperienceState : public BaseLevelingViewState {
public:
  using BaseLevelingViewState::BaseLevelingViewState;

  std::vector<std::shared_ptr<TrainItemModel>> GetTrainItems() const override;
  void Upgrade(const Drinks& drinks) override;
  bool HasExperienceItems() const override;
};

} // namespace Marivel
