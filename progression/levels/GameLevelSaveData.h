#pragma once

#include "foundation/serialization/JsonField.h"
#include "foundation/tables/RatingLetters.h"

#include <string>
#include <tuple>
#include <vector>

namespace Marivel {

// The player's best result on one level (read-only data "CompletedLevels", written by the backend).
struct GameLevelSaveData {
  int Id = 0;
  RatingLetters Rating{};
  int Amount = 0;
  std::vector<int> CompletedAchievements;

  // "Id: {0}, Rating: {1}, Amount: {2}"
  std::string ToString() const {
    return "Id: " + std::to_string(Id) + ", Rating: " + std::string(Common::EnumName(Rating)) +
           ", Amount: " + std::to_string(Amount);
  }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("Id", &GameLevelSaveData::Id), Field("R", &GameLevelSaveData::Rating),
                           Field("A", &GameLevelSaveData::Amount),
                           Field("CA", &GameLevelSaveData::CompletedAchievements));
  }
};

} // namespace Marivel
