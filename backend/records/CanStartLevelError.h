#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// Why the backend refused to start a level; values outside the names are kept as numbers.
enum class CanStartLevelError { None = -1, NotEnoughEnergy = 1 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::CanStartLevelError, None, NotEnoughEnergy)
