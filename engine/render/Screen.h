#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// The size of the game's screen in pixels. The front end sets it from the window; headless runs
// and tests set it by hand. Canvases and cameras read it every frame.
class Screen {
public:
  static int Width() { return width; }
  static int Height() { return height; }
  static Vector2 Size() { return {static_cast<float>(width), static_cast<float>(height)}; }
  // Ignores sizes below one pixel (logged), so the aspect ratio never divides by zero.
  static void SetResolution(int newWidth, int newHeight);
  static void Reset();

  static constexpr int DefaultWidth = 1920;
  static constexpr int DefaultHeight = 1080;
  // The screen every UI is laid out on; canvas scalers stretch it to the window.
  static constexpr Vector2 ReferenceResolution{static_cast<float>(DefaultWidth), static_cast<float>(DefaultHeight)};

private:
  static inline int width = DefaultWidth;
  static inline int height = DefaultHeight;
};

} // namespace engine
