#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// The bus of the marker appearance choices: ModeChanged carries the QTEType whose look was just
// chosen (the appearance dialog broadcasts it; its preview listens).
enum class LiveSettingsEvents { ModeChanged = 0 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::LiveSettingsEvents, ModeChanged)
