#pragma once

#include "progression/levels/GameLevelReward.h"

#include <vector>

namespace Marivel {

// The backend's answer to a completed level: the letter's rewards and the achievements' rewards.
struct GroupedRewards {
  std::vector<GameLevelReward> LevelRewards;
  std::vector<GameLevelReward> AdditionalRewards;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("LevelRewards", &GroupedRewards::LevelRewards),
                           Field("AdditionalRewards", &GroupedRewards::AdditionalRewards));
  }
};

} // namespace Marivel
