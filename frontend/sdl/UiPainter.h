#pragma once

#include "engine/math/Color.h"
#include "frontend/sdl/ScreenQuad.h"

#include <SDL.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Graphic;
class Image;
class RawImage;
class Text;
} // namespace engine

namespace frontend::sdl {

class RenderTargets;
class SpriteCache;
class TextPainter;

// Draws every visible UI graphic in the order the event system hit-tests them, bottom first:
// camera canvases below overlay canvases, then camera depth, sorting layer, sorting order, and
// hierarchy order (later siblings and children on top). Canvas groups' alpha multiplies in,
// a selectable's press/hover/disabled state tints its target graphic, and scroll views clip what
// lies outside their viewport. Reuses its buffers, so an unchanged screen allocates nothing.
// Canvases drawn by a camera with a target texture go into that texture (DrawInto), not onto
// the screen; a raw image shows such a texture's pixels.
class UiPainter {
public:
  UiPainter(SDL_Renderer* renderer, SpriteCache& sprites, TextPainter& text, const RenderTargets& targets);

  // Call first in each frame: lays the canvases out and gathers what is to be drawn.
  void BeginFrame();
  // What the camera sees (its canvases, on the layers of its culling mask) into the current
  // render target, a texture of `width` × `height` pixels.
  void DrawInto(const engine::Camera& camera, float width, float height);
  // The screen in logical pixels; `renderScale` device pixels per logical pixel.
  void Draw(float screenWidth, float screenHeight, float renderScale);

  // Drawn between the stage's backdrop (canvases on sorting layers below 0) and the rest.
  void SetWorldLayer(std::function<void()> draw) { worldLayer = std::move(draw); }
  // Drawn first, behind every canvas (the world's pictures).
  void SetBackLayer(std::function<void()> draw) { backLayer = std::move(draw); }
  // A picture key drawn elsewhere in this frame without its art (reported with the UI's own).
  void NoteMissingArt(const std::string& key);

  // Number of graphics drawn in the last frame (for tests and the debug overlay).
  std::size_t DrawnCount() const { return drawn; }
  // Sprite keys the last frame drew as the stand-in shape because they have no picture (a key
  // once per frame, in drawing order).
  const std::vector<std::string>& MissingArt() const { return missingArt; }

private:
  struct Entry {
    engine::Graphic* graphic = nullptr;
    // The camera drawing the graphic into its target texture; nullptr for the screen.
    const engine::Camera* target = nullptr;
    bool overlay = false;
    float cameraDepth = 0.0f;
    int sortingLayer = 0;
    int sortingOrder = 0;
    std::size_t registryIndex = 0;
    std::vector<int> path;
  };

  void Collect();
  void DrawGraphic(const Entry& entry, float screenWidth, float screenHeight, float renderScale);
  void DrawImage(const engine::Image& image, const ScreenQuad& quad, engine::Color color, float screenWidth,
                 float screenHeight);
  void DrawRawImage(const engine::RawImage& image, const ScreenQuad& quad, engine::Color color);
  // A nine-sliced round-cornered box over the quad (radius in logical pixels; 0 draws a plain box).
  void DrawShape(const ScreenQuad& quad, engine::Color color, float radius);
  // The texture's columns 0..u1 over the quad (u1 < 1 for a partly filled image).
  void DrawTextured(SDL_Texture* texture, const ScreenQuad& quad, engine::Color color, float u1);
  // The part of the texture (texture coordinates, y down) over the quad. A picture may be drawn
  // through a copy kept at its size on screen; a render texture changes every frame and never is.
  enum class SizedCopy { Allowed, Never };
  // A box in logical pixels moved to the nearest whole device pixels.
  SDL_FRect OnDevicePixels(const SDL_FRect& box) const;
  void DrawTexturedPart(SDL_Texture* texture, const ScreenQuad& quad, engine::Color color, const SDL_FRect& part,
                        SizedCopy sizedCopy = SizedCopy::Allowed);
  // A sliced image: corners kept square, edges and middle stretched.
  void DrawSliced(SDL_Texture* texture, const ScreenQuad& quad, engine::Color color);
  // The scroll viewports above the graphic, intersected; false when it is clipped away entirely.
  bool ClipFor(const engine::Graphic& graphic, const engine::Camera* camera, float screenHeight, SDL_FRect& clip,
               bool& clipped) const;

  SDL_Renderer* renderer = nullptr;
  std::function<void()> worldLayer;
  std::function<void()> backLayer;
  SpriteCache& sprites;
  TextPainter& text;
  const RenderTargets& targets;
  std::vector<Entry> entries;
  std::size_t used = 0;
  std::vector<const Entry*> order;
  std::array<SDL_Vertex, 16> vertices{};
  std::array<int, 54> indices{};
  std::size_t drawn = 0;
  std::vector<std::string> missingArt;
};

} // namespace frontend::sdl
