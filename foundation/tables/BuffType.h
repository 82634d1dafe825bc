/*
 * Numbers the four kinds of buff and registers their names for text conversion.
 */
#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel::Data::TableDatabase::Records {

// What a buff changes.
enum class BuffType { Score = 0, Combo = 1, Perfect = 2, Miss = 3 };

} // namespace Marivel::Data::TableDatabase::Records

// The names repeat the enumerators and must be extended together with them.
COMMON_ENUM_NAMES(Marivel::Data::TableDatabase::Records::BuffType, Score, Combo, Perfect, Miss)
