#pragma once

#include "progression/levels/AdditionalReward.h"

#include <vector>

namespace Marivel {

// The achievement groups, listed in this order: letters, combos, full combos.
struct LevelProgress {
  std::vector<AdditionalReward> ScoreRewards;
  std::vector<AdditionalReward> ComboRewards;
  std::vector<AdditionalReward> FullComboRewards;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("SR", &LevelProgress::ScoreRewards), Field("CR", &LevelProgress::ComboRewards),
                           Field("FCR", &LevelProgress::FullComboRewards));
  }
};

} // namespace Marivel
