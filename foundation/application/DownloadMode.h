#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// The build flavour: selects content folders, cloud settings and whether analytics are sent.
enum class DownloadMode { Editor = 0, Debug = 1, Release = 2 };

} // namespace Marivel

COMMON_ENUM_NAMES(Marivel::DownloadMode, Editor, Debug, Release)
