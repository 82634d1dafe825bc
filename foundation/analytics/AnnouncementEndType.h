/*
 * Names the ways an announcement can end, for use in its event.
 */
#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel::Analytics {

enum class AnnouncementEndType { GotIt = 0 };

} // namespace Marivel::Analytics

COMMON_ENUM_NAMES(Marivel::Analytics::AnnouncementEndType, GotIt)
