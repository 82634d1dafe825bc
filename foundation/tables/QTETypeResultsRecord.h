#pragma once

#include "foundation/serialization/JsonField.h"
#include "foundation/tables/EventRating.h"

#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// One timing window: a ratio up to `range` gets `rating` and scores `multiplier` times the event's points.
struct QTETypeResultsRecord {
  float range = 0.0f;
  Marivel::EventRating rating = Marivel::EventRating::Miss;
  float multiplier = 0.0f;

  float Range() const { return range; }
  EventRating Rating() const { return rating; }
  float Multiplier() const { return multiplier; }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("range", &QTETypeResultsRecord::range), Field("rating", &QTETypeResultsRecord::rating),
                           Field("multiplier", &QTETypeResultsRecord::multiplier));
  }
};

} // namespace Marivel::Data::TableDatabase::Records
