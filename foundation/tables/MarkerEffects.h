#pragma once

#include "foundation/serialization/JsonField.h"
#include "foundation/tables/EffectType.h"
#include "foundation/tables/EventRating.h"
#include "foundation/tables/QTEType.h"

#include <string>
#include <tuple>
#include <vector>

namespace Marivel::Data::TableDatabase::Records {

// A selectable set of tap effects for one marker family.
struct MarkerEffects {
  // One tap effect of a set: the moment, the rating it answers and its particle template.
  struct QTEEffect {
    Marivel::EffectType type = Marivel::EffectType::Tap;
    Marivel::EventRating rating = Marivel::EventRating::Miss;
    std::string particles{};

    Marivel::EffectType Type() const { return type; }
    Marivel::EventRating Rating() const { return rating; }
    // The particle-effect template.
    const std::string& Effect() const { return particles; }

    static constexpr auto Fields() {
      using Common::Serialization::Field;
      return std::make_tuple(Field("type", &QTEEffect::type), Field("rating", &QTEEffect::rating),
                             Field("particles", &QTEEffect::particles));
    }
  };

  Marivel::QTEType qteType = Marivel::QTEType::Bubble;
  std::vector<QTEEffect> effects{};

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("qteType", &MarkerEffects::qteType), Field("effects", &MarkerEffects::effects));
  }
};

} // namespace Marivel::Data::TableDatabase::Records
