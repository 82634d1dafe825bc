/*
 * Pairs one rating letter with the rewards it may give, in a form that is serialized through
 * Fields().
 */
#pragma once

#include "foundation/tables/RatingLetters.h"
#include "progression/levels/GameLevelRewardChance.h"

#include <vector>

namespace Marivel {

// The possible rewards of one letter.
struct LevelRewardDataJson {
  // A default-built entry stands for letter C with no rewards.
  RatingLetters Rating = RatingLetters::C;
  std::vector<GameLevelRewardChance> Rewards;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("Rating", &LevelRewardDataJson::Rating),
                           Field("Rewards", &LevelRewardDataJson::Rewards));
  }
};

} // namespace Marivel
