#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// Whether a drop-table node names a catalog item or another table.
enum class ResultTableNodeType { ItemId = 0, TableId = 1 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::ResultTableNodeType, ItemId, TableId)
