#pragma once

#include "foundation/serialization/JsonField.h"
#include "foundation/tables/EventRating.h"

#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// One rating a bot rolls and its probability. Read directly.
struct AIConfigRecordChance {
  float chance = 0.0f;
  Marivel::EventRating rating = Marivel::EventRating::Miss;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("chance", &AIConfigRecordChance::chance),
                           Field("rating", &AIConfigRecordChance::rating));
  }
};

} // namespace Marivel::Data::TableDatabase::Records
