#pragma once

#include "foundation/serialization/JsonField.h"
#include "foundation/tables/MarkerEffect.h"
#include "foundation/tables/QTEType.h"

#include <tuple>
#include <vector>

namespace Marivel::Data::TableDatabase::Records {

// A selectable set of tap effects for one marker family.
struct MarkerEffects {
  Marivel::QTEType qteType = Marivel::QTEType::Bubble;
  std::vector<Marivel::Data::TableDatabase::Records::MarkerEffect> effects{};

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("qteType", &MarkerEffects::qteType), Field("effects", &MarkerEffects::effects));
  }
};

} // namespace Marivel::Data::TableDatabase::Records
