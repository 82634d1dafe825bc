#pragma once

#include "foundation/serialization/JsonField.h"
#include "foundation/tables/EffectType.h"
#include "foundation/tables/EventRating.h"

#include <string>
#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// One tap effect of a set: the moment, the rating it answers and its particle template.
struct MarkerEffect {
  Marivel::EffectType type = Marivel::EffectType::Tap;
  Marivel::EventRating rating = Marivel::EventRating::Miss;
  std::string particles{};

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("type", &MarkerEffect::type), Field("rating", &MarkerEffect::rating),
                           Field("particles", &MarkerEffect::particles));
  }
};

} // namespace Marivel::Data::TableDatabase::Records
