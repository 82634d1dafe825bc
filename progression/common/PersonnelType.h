#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// The staff slot of a dancer; the value indexes the slot unlock levels.
enum class PersonnelType { Agent = 0, Manager = 1, Assistant = 2, Coach = 3 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::PersonnelType, Agent, Manager, Assistant, Coach)
