#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// The marker family of a staff member (no Beat); the member name is its icon key.
enum class PersonnelQTEType { Bubble = 0, Waterfall = 1, Reflect = 2 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::PersonnelQTEType, Bubble, Waterfall, Reflect)
