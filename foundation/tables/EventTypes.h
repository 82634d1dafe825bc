#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// The kind of one QTE event.
enum class EventTypes { Tap = 0, Hold = 1, Double = 2, Swipe = 3, Break = 4, Showtime = 5 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::EventTypes, Tap, Hold, Double, Swipe, Break, Showtime)
