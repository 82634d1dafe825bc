#pragma once

#include "progression/attributes/DanceAttributes.h"
#include "progression/leveling/BaseLevelingUpData.h"

namespace Marivel {

// A level row that also carries an attribute value (player, dancer and staff rows).
class LevelingUpData : public BaseLevelingUpData {
public:
  LevelingUpData() = default;
  LevelingUpData(Social::DanceAttributes danceAttributes, int id, int requiredExperience,
                 std::vector<PlayFabPrice> prices)
      : BaseLevelingUpData(id, requiredExperience, std::move(prices)), DanceAttributes(danceAttributes) {}

  Social::DanceAttributes DanceAttributes;

  // "{0} DanceAttributes: {1}"
  std::string ToString() const override;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseLevelingUpData::Fields(),
                          std::make_tuple(Field("DanceAttributes", &LevelingUpData::DanceAttributes)));
  }
};

} // namespace Marivel
