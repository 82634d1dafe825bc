/*
 * Four adaptation choices with fixed numeric values; no logic here.
 */
#pragma once

namespace Marivel {

enum class AdaptationMethod { Both = 0, Width = 1, Height = 2, ToBigger = 3 };

} // namespace Marivel
