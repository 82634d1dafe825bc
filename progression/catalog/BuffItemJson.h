#pragma once

#include "foundation/tables/BuffType.h"
#include "progression/catalog/BaseItemJson.h"

namespace Marivel {

// A booster. Value is a multiplier for Score and Combo and, truncated, a charge count for
// Perfect and Miss.
class BuffItemJson : public BaseItemJson {
public:
  Data::TableDatabase::Records::BuffType BuffType = Data::TableDatabase::Records::BuffType::Score;
  float Value = 0.0f;

  // "{0}, BuffType: {1}, Value: {2}" with the base text first.
  std::string ToString() const override;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseItemJson::Fields(), std::make_tuple(Field("BuffType", &BuffItemJson::BuffType),
                                                                  Field("Value", &BuffItemJson::Value)));
  }
};

} // namespace Marivel
