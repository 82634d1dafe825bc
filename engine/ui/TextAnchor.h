#pragma once

namespace engine {

// Where children sit inside a layout group's free space, row by row from the top.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

} // namespace engine
