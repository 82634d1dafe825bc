#pragma once

#include "engine/math/Color.h"

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace platform::avatar {
class DynamicAvatar;
}

namespace frontend::sdl {

// Draws the dancers' avatars as shaded figures under the club lights: limbs as tapered, rim-lit
// strokes, the head, hair, clothes and shoes of the recipes they wear, coloured by their shared
// colours. Stage dancers stand on the stage seen from the audience (further back is smaller and
// higher); a body shown in a UI rectangle is fitted into it.
class AvatarPainter {
public:
  explicit AvatarPainter(SDL_Renderer* renderer);

  // The stage's dancers (those without a UI rectangle), back row first.
  void DrawStage(float screenWidth, float screenHeight);
  // The bodies shown in UI rectangles.
  void DrawFramed(float screenWidth, float screenHeight);
  std::size_t DrawnCount() const { return drawn; }

  // Where a stage point (metres) lands on the screen (logical pixels, y down), and how many pixels
  // a metre is there.
  struct Placement {
    float x = 0.0f;
    float y = 0.0f;
    float scale = 1.0f;
  };
  static Placement StagePoint(float x, float y, float z, float screenWidth, float screenHeight);

private:
  struct Figure;
  void DrawAvatar(const platform::avatar::DynamicAvatar& avatar, const Figure& figure);
  void Limb(SDL_FPoint a, SDL_FPoint b, float widthA, float widthB, engine::Color color, engine::Color rim);
  void Disc(SDL_FPoint centre, float radiusX, float radiusY, engine::Color inner, engine::Color outer);
  void Polygon(const std::vector<SDL_FPoint>& points, engine::Color top, engine::Color bottom);
  void Flush();

  SDL_Renderer* renderer = nullptr;
  std::vector<SDL_Vertex> vertices;
  std::vector<const platform::avatar::DynamicAvatar*> order;
  std::size_t drawn = 0;
};

} // namespace frontend::sdl
