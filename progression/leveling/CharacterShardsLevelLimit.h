#pragma once

#include "foundation/serialization/JsonField.h"

#include <string>
#include <tuple>

namespace Marivel {

// The minimum experience level per shards level (defined by the backend; nothing fills it yet).
struct CharacterShardsLevelLimit {
  int ShardsLevel = 0;
  int RequiredExperienceLevel = 0;

  // "ShardsLevel: {0}, RequiredExperienceLevel: {1}"
  std::string ToString() const {
    return "ShardsLevel: " + std::to_string(ShardsLevel) +
           ", RequiredExperienceLevel: " + std::to_string(RequiredExperienceLevel);
  }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("ShardsLevel", &CharacterShardsLevelLimit::ShardsLevel),
                           Field("RequiredExperienceLevel", &CharacterShardsLevelLimit::RequiredExperienceLevel));
  }
};

} // namespace Marivel
