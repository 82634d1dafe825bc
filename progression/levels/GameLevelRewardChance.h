#pragma once

#include "progression/levels/GameLevelReward.h"
#include "progression/rewards/ResourceWithProbability.h"

namespace Marivel {

// A possible level reward as the level file shows it; the backend draws the real ones.
class GameLevelRewardChance : public GameLevelReward {
public:
  bool GetOnFirstTime = false;
  float Chance = 0.0f;

  ResourceWithProbability ToResourceWithProbability() const {
    const Resource resource = ToResource();
    return ResourceWithProbability(resource.Type(), resource.ItemId(), resource.Amount(), GetOnFirstTime, Chance);
  }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(GameLevelReward::Fields(),
                          std::make_tuple(Field("GetOnFirstTime", &GameLevelRewardChance::GetOnFirstTime),
                                          Field("Chance", &GameLevelRewardChance::Chance)));
  }
};

} // namespace Marivel
