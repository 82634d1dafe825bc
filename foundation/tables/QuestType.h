#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel::Data::TableDatabase::Records {

// Regular quests stay; daily ones are refreshed every day.
enum class QuestType { Regular = 0, Daily = 1 };

} // namespace Marivel::Data::TableDatabase::Records

COMMON_ENUM_NAMES(Marivel::Data::TableDatabase::Records::QuestType, Regular, Daily)
