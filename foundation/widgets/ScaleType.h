#pragma once

namespace Marivel {

enum class ScaleType { Min = 0, Max = 1 };

} // namespace Marivel
