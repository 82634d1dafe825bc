#pragma once

#include "progression/catalog/ExperienceItemJson.h"
#include "progression/common/DanceType.h"

namespace Marivel {

// A shard raises the qualification of dancers of its dance type; Experience is what one adds.
class ShardItemJson : public ExperienceItemJson {
public:
  Marivel::DanceType DanceType = Marivel::DanceType::RockNRoll;

  // "{0}, DanceType: {1}" with the drink text first.
  std::string ToString() const override;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(ExperienceItemJson::Fields(), std::make_tuple(Field("DanceType", &ShardItemJson::DanceType)));
  }
};

} // namespace Marivel
