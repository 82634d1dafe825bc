#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// What a tutorial step points with.
enum class PointerType { None = 0, Simple = 1, Animation = 2 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::PointerType, None, Simple, Animation)
