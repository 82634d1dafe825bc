#pragma once

#include "foundation/serialization/JsonField.h"
#include "progression/rewards/PlayFabPrice.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Marivel {

// One level: its number, the cumulative experience that reaches it and what raising to it costs.
class BaseLevelingUpData {
public:
  BaseLevelingUpData() = default;
  BaseLevelingUpData(int id, int requiredExperience, std::vector<PlayFabPrice> prices)
      : Id(id), RequiredExperience(requiredExperience), Prices(std::move(prices)) {}
  virtual ~BaseLevelingUpData() = default;

  int Id = 0;
  int RequiredExperience = 0;
  std::vector<PlayFabPrice> Prices;

  // "Id: {0}, RequiredExperience: {1}, Prices: {2}" with the prices joined by one blank.
  virtual std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("Id", &BaseLevelingUpData::Id),
                           Field("RequiredExperience", &BaseLevelingUpData::RequiredExperience),
                           Field("Prices", &BaseLevelingUpData::Prices));
  }
};

} // namespace Marivel
