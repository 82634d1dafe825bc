#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// How well one pass of an event was danced; higher is better.
enum class EventRating { Miss = 0, Bad = 1, Good = 2, Great = 3, Perfect = 4 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::EventRating, Miss, Bad, Good, Great, Perfect)
