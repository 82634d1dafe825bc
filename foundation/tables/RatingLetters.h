#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// A battle's letter; 0 is no letter and compares below every letter.
enum class RatingLetters { C = 1, B = 2, A = 3, S = 4 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::RatingLetters, C, B, A, S)
