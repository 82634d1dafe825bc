#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// The hit sounds a tap-sound set names.
enum class SoundLabel { Tap = 0, Hold = 1, Double = 2, Swipe = 3, Swipe_Continuous = 4, Hold_Continuous = 5, Miss = 6 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::SoundLabel, Tap, Hold, Double, Swipe, Swipe_Continuous, Hold_Continuous, Miss)
