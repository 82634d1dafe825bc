/*
 * Groups the placement settings and template of an effect into one nested JSON object; it is not a
 * record, so its field list has no base entries.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "foundation/serialization/JsonField.h"
#include "foundation/tables/TableJsonConverters.h"

#include <string>
#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// The particle effect a wardrobe item wears.
struct WardrobeEffectData {
  bool lockRotation = false;
  bool lockYPosition = false;
  engine::Vector3 offset{};
  std::string rootBone{};
  // The wardrobe export drops this key from the row's text when it is empty; the underscore avoids
  // the C++ keyword.
  std::string template_{};

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(
        Field("lockRotation", &WardrobeEffectData::lockRotation),
        Field("lockYPosition", &WardrobeEffectData::lockYPosition), Field("offset", &WardrobeEffectData::offset),
        Field("rootBone", &WardrobeEffectData::rootBone), Field("template", &WardrobeEffectData::template_));
  }
};

} // namespace Marivel::Data::TableDatabase::Records
