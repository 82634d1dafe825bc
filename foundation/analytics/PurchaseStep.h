/*
 * Names the stages of a purchase, with a name table for reporting them as text.
 */
#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel::Analytics {

enum class PurchaseStep { Start = 0, Success = 1, Failure = 2 };

} // namespace Marivel::Analytics

COMMON_ENUM_NAMES(Marivel::Analytics::PurchaseStep, Start, Success, Failure)
