#pragma once

#include "engine/math/Color.h"
#include "foundation/serialization/JsonField.h"
#include "foundation/tables/TableJsonConverters.h"

#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// The two ends of a hit-feedback gradient. Read directly.
struct GradientColors {
  engine::Color from{};
  engine::Color to{};

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("from", &GradientColors::from), Field("to", &GradientColors::to));
  }
};

} // namespace Marivel::Data::TableDatabase::Records
