#pragma once

#include "foundation/serialization/JsonField.h"

#include <string>
#include <tuple>

namespace Marivel::Assets::InternalAssets::Scripts::Character::Qualifications {

// One qualification step (star): its number, the highest dancer level it allows and the
// cumulative shards that reach it. Step numbers double as positions in the lists.
struct Qualification {
  int Id = 0;
  int MaxLevel = 0;
  int ShardsRequired = 0;

  // "Id: {0}, MaxLevel: {1}, ShardsRequired: {2}"
  std::string ToString() const {
    return "Id: " + std::to_string(Id) + ", MaxLevel: " + std::to_string(MaxLevel) +
           ", ShardsRequired: " + std::to_string(ShardsRequired);
  }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("Id", &Qualification::Id), Field("MaxLevel", &Qualification::MaxLevel),
                           Field("ShardsRequired", &Qualification::ShardsRequired));
  }
};

} // namespace Marivel::Assets::InternalAssets::Scripts::Character::Qualifications
