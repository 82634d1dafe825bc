#pragma once

namespace Marivel {

// Only Scale differs: every other value resizes the rectangle.
enum class AdaptationAttribute { Size = 0, Scale = 1, Height = 2, ToBigger = 3 };

} // namespace Marivel
