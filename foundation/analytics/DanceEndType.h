/*
 * Names how a dance ended: left, restarted or played through.
 */
#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel::Analytics {

enum class DanceEndType { Exit = 0, Restart = 1, Complete = 2 };

} // namespace Marivel::Analytics

COMMON_ENUM_NAMES(Marivel::Analytics::DanceEndType, Exit, Restart, Complete)
