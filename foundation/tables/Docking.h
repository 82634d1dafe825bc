#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel::Data {

// Where a tutorial panel docks on the screen.
enum class Docking {
  TopLeft = 0,
  Top = 1,
  TopRight = 2,
  Right = 3,
  BottomRight = 4,
  Bottom = 5,
  BottomLeft = 6,
  Left = 7,
  Center = 8
};

} // namespace Marivel::Data

COMMON_ENUM_NAMES(Marivel::Data::Docking, TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, Center)
