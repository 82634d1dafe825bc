/*
 * Draws the world's sprites as flat, axis-aligned boxes under the main camera. Draw gathers the
 * visible sprites, sorts them, turns world positions into screen pixels and fetches pictures from
 * the shared SpriteCache, with a filled box where there is none. Only positions, sizes, scale and
 * the camera's orthographic size shape a box; rotation is not read. Since the cached textures are
 * shared, a blend mode or tint changed here is put back after use.
 */
#include "frontend/sdl/SpritePainter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/sdl/SpriteCache.h"

#include <algorithm>
#include <cmath>

namespace frontend::sdl {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

} // namespace

SpritePainter::SpritePainter(SDL_Renderer* renderer_, SpriteCache& sprites_) : renderer(renderer_), sprites(sprites_) {}

void SpritePainter::Draw(float screenWidth, float screenHeight,
                         const std::function<void(const std::string&)>& missing) {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr || engine::SpriteRenderer::All().empty()) {
    return;
  }
  // A member, so its memory is reused from frame to frame.
  order.clear();
  for (const engine::SpriteRenderer* sprite : engine::SpriteRenderer::All()) {
    if (sprite->IsActiveAndEnabled() && sprite->GetColor().a > 0.001f) {
      order.push_back(sprite);
    }
  }
  // Stable, so sprites of equal order keep the sequence in which All() lists them.
  std::stable_sort(order.begin(), order.end(), [](const engine::SpriteRenderer* a, const engine::SpriteRenderer* b) {
    return a->SortingOrder() < b->SortingOrder();
  });
  // The world's pictures are flat layers: seen through the camera's orthographic view, so a picture
  // fitted to that view fills the screen whatever the camera's projection is for the 3D world.
  const engine::Vector3 eye = camera->transform()->Position();
  // The orthographic size is half the view's height: 1080 pixels and a size of 5 give 108 pixels
  // per unit.
  const float pixelsPerUnit =
      camera->OrthographicSize() > 0.0f ? screenHeight / (2.0f * camera->OrthographicSize()) : 0.0f;
  if (pixelsPerUnit <= 0.0f) {
    return;
  }
  for (const engine::SpriteRenderer* sprite : order) {
    const engine::Transform* transform = sprite->transform();
    const engine::Vector3 centre = transform->Position();
    const engine::Vector3 scale = transform->LossyScale();
    const float halfWidth = std::abs(sprite->BoundsSize().x * scale.x) * 0.5f * pixelsPerUnit;
    const float halfHeight = std::abs(sprite->BoundsSize().y * scale.y) * 0.5f * pixelsPerUnit;
    const float x = screenWidth * 0.5f + (centre.x - eye.x) * pixelsPerUnit;
    // World y grows upwards and screen y downwards: one unit above the camera at 108 pixels per
    // unit lands at 540 - 108 = 432.
    const float y = screenHeight * 0.5f - (centre.y - eye.y) * pixelsPerUnit;
    // Edges are rounded, not sizes, so two boxes that share a world edge meet without a gap.
    const float left = std::round(x - halfWidth);
    const float right = std::round(x + halfWidth);
    const float top = std::round(y - halfHeight);
    const float bottom = std::round(y + halfHeight);
    // Also drops boxes that rounded to no width or height.
    if (right <= 0.0f || left >= screenWidth || bottom <= 0.0f || top >= screenHeight || right <= left ||
        bottom <= top) {
      continue;
    }
    const SDL_FRect box{left, top, right - left, bottom - top};
    const engine::Color color = sprite->GetColor();
    SDL_Texture* picture = sprites.Find(sprite->Sprite());
    if (picture == nullptr) {
      if (!sprite->Sprite().empty()) {
        missing(sprite->Sprite());
      }
      SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
      SDL_RenderFillRectF(renderer, &box);
      continue;
    }
    SDL_Texture* texture = sprites.AtSize(picture, box);
    // Compared after rounding to bytes, so 0.999 still counts as full.
    const bool cover = Channel(color.r) == 255 && Channel(color.g) == 255 && Channel(color.b) == 255 &&
                       Channel(color.a) == 255 && sprites.IsOpaque(texture);
    if (cover) {
      // An opaque picture as it is: a plain stretch, no blending.
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
      SDL_RenderCopyF(renderer, texture, nullptr, &box);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      continue;
    }
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
    SDL_RenderCopyF(renderer, texture, nullptr, &box);
    // The cover path above sets no tint of its own, so it relies on neutral values being left
    // here.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
}

} // namespace frontend::sdl
