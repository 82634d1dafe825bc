#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform::avatar {

// Where a recipe dresses the body. The names are those of the wardrobe table's "slot".
enum class WardrobeSlot { Hair, Chest, Legs, Feet, Hands };

inline constexpr int WARDROBE_SLOT_COUNT = 5;

std::string_view SlotName(WardrobeSlot slot);
std::optional<WardrobeSlot> SlotFromName(std::string_view name);

// One piece of the body's dress: hair, a top, trousers or a skirt, shoes, gloves. `style` picks
// the shape the front end draws ("ponytail", "jacket", "skirt", "sneakers", ...); `primary` is its
// main colour and `secondary` the trim that glows under the club lights.
struct AvatarRecipe {
  std::string name;
  std::string race;
  WardrobeSlot slot = WardrobeSlot::Chest;
  std::string style;
  engine::Color primary = engine::Color::White();
  engine::Color secondary = engine::Color::White();
};

} // namespace platform::avatar
