/*
 * Tells whether unlocked content is a mode or a chapter.
 */
#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel::Analytics {

enum class ContentType { Mode = 0, Chapter = 1 };

} // namespace Marivel::Analytics

COMMON_ENUM_NAMES(Marivel::Analytics::ContentType, Mode, Chapter)
