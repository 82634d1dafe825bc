#pragma once

#include "progression/levels/GameLevelReward.h"

#include <tuple>
#include <vector>

namespace Marivel {

// Answer of an instant level finish (no cloud script the client calls returns it).
struct FinishInstantResult {
  std::vector<GameLevelReward> Rewards;
  bool HadEnoughResources = false;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("Rewards", &FinishInstantResult::Rewards),
                           Field("HadEnoughResources", &FinishInstantResult::HadEnoughResources));
  }
};

} // namespace Marivel
