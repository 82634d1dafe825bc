/*
 * Declares the energy kinds and registers their names; the values skip 1, so they are not
 * consecutive indexes.
 */
#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

enum class EnergyType { PurpleEnergy = 0, BlueEnergy = 2 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::EnergyType, PurpleEnergy, BlueEnergy)
