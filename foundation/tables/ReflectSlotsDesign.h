#pragma once

#include "foundation/serialization/JsonField.h"

#include <string>
#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// A selectable Reflect slot design: target slot, highlight and side particle holder templates.
struct ReflectSlotsDesign {
  const std::string& TargetSlot() const { return targetSlot; }
  const std::string& Highlightable() const { return highlightable; }
  // The side particles holder.
  const std::string& GFX() const { return gfx; }

  std::string targetSlot{};
  std::string highlightable{};
  std::string gfx{};

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("targetSlot", &ReflectSlotsDesign::targetSlot),
                           Field("highlightable", &ReflectSlotsDesign::highlightable),
                           Field("gfx", &ReflectSlotsDesign::gfx));
  }
};

} // namespace Marivel::Data::TableDatabase::Records
