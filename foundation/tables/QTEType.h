#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// The marker family of a level.
enum class QTEType { Bubble = 0, Waterfall = 1, Reflect = 2, Beat = 3 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::QTEType, Bubble, Waterfall, Reflect, Beat)
