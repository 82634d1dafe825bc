/*
 * Defines the clothing slots by number; a new slot must also join the name list below.
 */
#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

enum class EquipmentSlot { Hair = 0, Torso = 1, Legs = 2, Shoes = 3 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::EquipmentSlot, Hair, Torso, Legs, Shoes)
