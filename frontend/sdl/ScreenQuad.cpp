/*
 * Places a UI rectangle on the renderer's screen and answers questions about its shape. Of
 * projects the four world corners and turns y downward; the other methods work from those corners
 * alone and rely on their fixed order.
 */
#include "frontend/sdl/ScreenQuad.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace frontend::sdl {

// Goes along the bottom and top edges by u, then between those two points by v. With x from 100 to
// 300, bottom at 200 and top at 100, (0.25, 0.5) gives (150, 150).
SDL_FPoint ScreenQuad::At(float u, float v) const {
  const SDL_FPoint& bl = corners[0];
  const SDL_FPoint& tl = corners[1];
  const SDL_FPoint& tr = corners[2];
  const SDL_FPoint& br = corners[3];
  const float bottomX = bl.x + (br.x - bl.x) * u;
  const float bottomY = bl.y + (br.y - bl.y) * u;
  const float topX = tl.x + (tr.x - tl.x) * u;
  const float topY = tl.y + (tr.y - tl.y) * u;
  return {bottomX + (topX - bottomX) * v, bottomY + (topY - bottomY) * v};
}

// Measured along the edge, so rotation does not change it.
float ScreenQuad::Width() const { return std::hypot(corners[3].x - corners[0].x, corners[3].y - corners[0].y); }

float ScreenQuad::Height() const { return std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y); }

SDL_FRect ScreenQuad::Bounds() const {
  float minX = corners[0].x;
  float maxX = corners[0].x;
  float minY = corners[0].y;
  float maxY = corners[0].y;
  for (const SDL_FPoint& p : corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

ScreenQuad ScreenQuad::Of(const engine::RectTransform& rect, const engine::Camera* camera, float screenHeight) {
  ScreenQuad quad;
  const std::array<engine::Vector3, 4> world = rect.GetWorldCorners();
  for (std::size_t i = 0; i < world.size(); ++i) {
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, world[i]);
    // At a height of 1080, an engine y of 1000 becomes 80.
    quad.corners[i] = {screen.x, screenHeight - screen.y};
  }
  return quad;
}

SDL_FRect Intersect(const SDL_FRect& a, const SDL_FRect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.w, b.x + b.w);
  const float bottom = std::min(a.y + a.h, b.y + b.h);
  // Boxes that only touch count as apart; without this the size could turn negative.
  if (right <= left || bottom <= top) {
    return {left, top, 0.0f, 0.0f};
  }
  return {left, top, right - left, bottom - top};
}

// With y down, the top edge has the smaller y. The strict comparisons refuse mirrored quads and
// also those without width or height.
bool ScreenQuad::IsUpright() const {
  constexpr float epsilon = 0.01f;
  const auto same = [](float a, float b) { return std::fabs(a - b) <= epsilon; };
  const auto& [bottomLeft, topLeft, topRight, bottomRight] = corners;
  return same(bottomLeft.x, topLeft.x) && same(topRight.x, bottomRight.x) && same(topLeft.y, topRight.y) &&
         same(bottomLeft.y, bottomRight.y) && topLeft.y < bottomLeft.y && bottomLeft.x < bottomRight.x;
}

} // namespace frontend::sdl
