#pragma once

#include "foundation/serialization/JsonField.h"
#include "foundation/tables/StageDifficulty.h"

#include <string>
#include <tuple>

namespace Marivel {

// One achievement of a level: 100-199 a letter (Value the letter), 200-299 a combo (Value a
// number), 300-399 a full combo; it counts only on a track of the same difficulty.
struct AdditionalRewardData {
  int AchievementId = 0;
  StageDifficulty Difficulty = StageDifficulty::Easy;
  std::string Value;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("AchievementId", &AdditionalRewardData::AchievementId),
                           Field("Difficulty", &AdditionalRewardData::Difficulty),
                           Field("Value", &AdditionalRewardData::Value));
  }
};

} // namespace Marivel
