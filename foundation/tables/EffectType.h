#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// Which moment of a marker a tap effect shows.
enum class EffectType { Tap = 0, Hold = 10, HoldFinal = 11, DoubleTap = 20, Swipe = 30, SwipeFinal = 31 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::EffectType, Tap, Hold, HoldFinal, DoubleTap, Swipe, SwipeFinal)
