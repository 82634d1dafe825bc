#pragma once

#include "foundation/serialization/JsonField.h"
#include "foundation/tables/EventRating.h"

#include <string>
#include <tuple>

namespace Marivel {

// The dance HP an event of one rating takes (a negative damage heals).
struct MarkerDamage {
  EventRating Rating = EventRating::Miss;
  int Damage = 0;

  // "Rating: {0}, Damage: {1}"
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("Rating", &MarkerDamage::Rating), Field("Damage", &MarkerDamage::Damage));
  }
};

} // namespace Marivel
