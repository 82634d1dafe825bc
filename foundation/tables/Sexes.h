#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// A player's or dancer's sex; None until chosen.
enum class Sexes { None = 0, Male = 1, Female = 2 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::Sexes, None, Male, Female)
