/*
 * Turns wardrobe slots into their table names and back by position in one array, so the names must
 * keep the enum's order; text that matches no name exactly gives no slot.
 */
#include "platform/avatar/AvatarRecipe.h"

#include <array>

namespace platform::avatar {
namespace {
constexpr std::array<std::string_view, WARDROBE_SLOT_COUNT> SLOT_NAMES{"Hair", "Chest", "Legs", "Feet", "Hands"};
} // namespace

std::string_view SlotName(WardrobeSlot slot) { return SLOT_NAMES[static_cast<std::size_t>(slot)]; }

std::optional<WardrobeSlot> SlotFromName(std::string_view name) {
  for (std::size_t i = 0; i < SLOT_NAMES.size(); ++i) {
    if (SLOT_NAMES[i] == name) {
      return static_cast<WardrobeSlot>(i);
    }
  }
  return std::nullopt;
}

} // namespace platform::avatar
