#pragma once

#include "engine/math/Color.h"

#include <SDL.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace platform::avatar {
class DynamicAvatar;
}

namespace engine {
class TextMesh;
}

namespace frontend::sdl {

class TextPainter;

// Draws the dancers' avatars as shaded figures under the club lights: limbs as tapered, rim-lit
// strokes, the head, hair, clothes and shoes of the recipes they wear, coloured by their shared
// colours. Stage dancers stand on the stage seen from the audience (further back is smaller and
// higher); a body shown in a UI rectangle is fitted into it.
class AvatarPainter {
public:
  AvatarPainter(SDL_Renderer* renderer, TextPainter& text);

  // Device pixels per logical pixel (the labels are rasterised at it).
  void SetRenderScale(float value) { renderScale = value; }

  // The stage's dancers (those without a UI rectangle), back row first, then their labels (name
  // plates) over them. A dancer whose bones lie wholly off screen is not drawn, and its renderer
  // hears it was not visible.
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
  struct Placed;
  // The labels with text and the body each belongs to (the first avatar found going up from it).
  void CollectLabels();
  void DrawLabels(const std::vector<Placed>& placed);
  void DrawAvatar(const platform::avatar::DynamicAvatar& avatar, const Figure& figure);
  void Limb(SDL_FPoint a, SDL_FPoint b, float widthA, float widthB, engine::Color color, engine::Color rim);
  void Disc(SDL_FPoint centre, float radiusX, float radiusY, engine::Color inner, engine::Color outer);
  void Polygon(const std::vector<SDL_FPoint>& points, engine::Color top, engine::Color bottom);
  void Flush();

  SDL_Renderer* renderer = nullptr;
  TextPainter& text;
  float renderScale = 1.0f;
  std::vector<std::pair<const engine::TextMesh*, const platform::avatar::DynamicAvatar*>> labels;
  std::vector<SDL_Vertex> vertices;
  std::vector<const platform::avatar::DynamicAvatar*> order;
  std::size_t drawn = 0;
};

} // namespace frontend::sdl
