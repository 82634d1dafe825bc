#pragma once

#include <SDL.h>

#include <array>

namespace engine {
class Camera;
class RectTransform;
} // namespace engine

namespace frontend::sdl {

// A UI rectangle as it stands in the renderer's coordinates (logical pixels, y down): its four
// corners, which may be rotated or skewed by the transforms above it.
struct ScreenQuad {
  // Bottom-left, top-left, top-right, bottom-right, as RectTransform gives its corners.
  std::array<SDL_FPoint, 4> corners{};

  // The point at (u, v) of the rectangle: u runs left to right, v bottom to top, both 0..1.
  SDL_FPoint At(float u, float v) const;
  // Width and height in pixels (the lengths of the bottom and left edges).
  float Width() const;
  float Height() const;
  // The axis-aligned box around the corners.
  SDL_FRect Bounds() const;
  // Unrotated, unskewed and not mirrored: the quad is its own box (to a hundredth of a pixel).
  bool IsUpright() const;

  // `camera` is the canvas's camera; nullptr for an overlay canvas (world units are pixels).
  // `screenHeight` flips the engine's y-up screen into the renderer's y-down one.
  static ScreenQuad Of(const engine::RectTransform& rect, const engine::Camera* camera, float screenHeight);
};

// The overlap of two boxes; empty (zero size) when they do not meet.
SDL_FRect Intersect(const SDL_FRect& a, const SDL_FRect& b);

} // namespace frontend::sdl
