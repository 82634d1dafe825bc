#pragma once

#include "engine/math/Color.h"
#include "foundation/serialization/JsonField.h"

#include <string>
#include <tuple>

namespace Marivel {

// A colour as the custom data writes it: {"r","g","b","a"}, each 0..1, opaque white by default.
struct RgbaColor {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  engine::Color ToColor() const { return {r, g, b, a}; }
  // "RGBA(1.000, 1.000, 1.000, 1.000)"
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("r", &RgbaColor::r), Field("g", &RgbaColor::g), Field("b", &RgbaColor::b),
                           Field("a", &RgbaColor::a));
  }
};

} // namespace Marivel
