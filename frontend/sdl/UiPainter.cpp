#include "frontend/sdl/UiPainter.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "frontend/sdl/RenderTargets.h"
#include "frontend/sdl/SpriteCache.h"
#include "frontend/sdl/TextPainter.h"

#include <algorithm>
#include <cmath>

namespace frontend::sdl {
namespace {

// The look of a control in its states, multiplied into its target graphic's colour.
constexpr engine::Color HighlightedTint{0.96f, 0.96f, 0.96f, 1.0f};
constexpr engine::Color PressedTint{0.78f, 0.78f, 0.78f, 1.0f};
constexpr engine::Color DisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
// Corner radius of the stand-in shape: a share of the shorter side, never more than this.
constexpr float MaxShapeRadius = 24.0f;
constexpr float ShapeRadiusShare = 0.2f;
// Largest side, in logical pixels, of one textured cell, and the most cells along a side.
constexpr float MaxTexturedCell = 256.0f;
constexpr int MaxTexturedCells = 16;
// Largest corner, in picture pixels, of a nine-sliced picture.
constexpr float MaxSliceCorner = 128.0f;

engine::Color Multiply(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

SDL_Color ToSdl(engine::Color color) {
  auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

void HierarchyPath(const engine::GameObject* object, std::vector<int>& path) {
  path.clear();
  for (const engine::GameObject* node = object; node != nullptr; node = node->Parent()) {
    path.push_back(node->GetSiblingIndex());
  }
  std::reverse(path.begin(), path.end());
}

// The part u0..u1, v0..v1 of a quad.
ScreenQuad SubQuad(const ScreenQuad& quad, float u0, float v0, float u1, float v1) {
  ScreenQuad part;
  part.corners = {quad.At(u0, v0), quad.At(u0, v1), quad.At(u1, v1), quad.At(u1, v0)};
  return part;
}

engine::Color SelectableTint(const engine::Graphic& graphic) {
  const auto* selectable = graphic.gameObject()->GetComponent<engine::Selectable>();
  if (selectable == nullptr || selectable->TargetGraphic() != &graphic || !selectable->IsActiveAndEnabled()) {
    return engine::Color::White();
  }
  if (!selectable->IsInteractable()) {
    return DisabledTint;
  }
  if (selectable->IsPressed()) {
    return PressedTint;
  }
  return selectable->IsHighlighted() ? HighlightedTint : engine::Color::White();
}

} // namespace

UiPainter::UiPainter(SDL_Renderer* renderer_, SpriteCache& sprites_, TextPainter& text_, const RenderTargets& targets_)
    : renderer(renderer_), sprites(sprites_), text(text_), targets(targets_) {}

void UiPainter::Collect() {
  used = 0;
  const std::vector<engine::Graphic*>& all = engine::Graphic::AllGraphics();
  for (std::size_t i = 0; i < all.size(); ++i) {
    engine::Graphic* graphic = all[i];
    if (!graphic->IsActiveAndEnabled() || graphic->GetRectTransform() == nullptr) {
      continue;
    }
    engine::Canvas* canvas = graphic->GetCanvas();
    if (canvas == nullptr || !canvas->IsActiveAndEnabled()) {
      continue;
    }
    engine::Canvas* root = canvas->RootCanvas();
    const engine::Camera* camera = root->IsOverlay() ? nullptr : root->WorldCamera();
    engine::Canvas* sorting = canvas->SortingCanvas();
    if (used == entries.size()) {
      entries.emplace_back();
    }
    Entry& entry = entries[used++];
    entry.graphic = graphic;
    entry.target = camera != nullptr && camera->TargetTexture() != nullptr ? camera : nullptr;
    entry.overlay = camera == nullptr;
    entry.cameraDepth = camera != nullptr ? camera->Depth() : 0.0f;
    entry.sortingLayer = sorting->SortingLayer();
    entry.sortingOrder = sorting->SortingOrder();
    entry.registryIndex = i;
    HierarchyPath(graphic->gameObject(), entry.path);
  }
  order.clear();
  for (std::size_t i = 0; i < used; ++i) {
    order.push_back(&entries[i]);
  }
  // Bottom first; the same keys as the event system's "above", read the other way round.
  std::sort(order.begin(), order.end(), [](const Entry* a, const Entry* b) {
    if (a->overlay != b->overlay) {
      return b->overlay;
    }
    if (a->cameraDepth != b->cameraDepth) {
      return a->cameraDepth < b->cameraDepth;
    }
    if (a->sortingLayer != b->sortingLayer) {
      return a->sortingLayer < b->sortingLayer;
    }
    if (a->sortingOrder != b->sortingOrder) {
      return a->sortingOrder < b->sortingOrder;
    }
    if (a->path != b->path) {
      return std::lexicographical_compare(a->path.begin(), a->path.end(), b->path.begin(), b->path.end());
    }
    return a->registryIndex < b->registryIndex;
  });
}

void UiPainter::BeginFrame() {
  drawn = 0;
  missingArt.clear();
  engine::Canvas::RefreshAll();
  Collect();
}

void UiPainter::DrawInto(const engine::Camera& camera, float width, float height) {
  for (const Entry* entry : order) {
    if (entry->target == &camera && camera.SeesLayer(entry->graphic->gameObject()->GetLayer())) {
      // Texture pixels are the camera's pixels: one device pixel each.
      DrawGraphic(*entry, width, height, 1.0f);
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

void UiPainter::Draw(float screenWidth, float screenHeight, float renderScale) {
  if (backLayer) {
    backLayer();
  }
  // Canvases on a sorting layer below 0 are the stage's backdrop: the world layer (the dancers)
  // stands in front of them and behind everything else.
  for (const Entry* entry : order) {
    if (entry->sortingLayer < 0 && entry->target == nullptr) {
      DrawGraphic(*entry, screenWidth, screenHeight, renderScale);
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  if (worldLayer) {
    worldLayer();
  }
  for (const Entry* entry : order) {
    if (entry->sortingLayer >= 0 && entry->target == nullptr) {
      DrawGraphic(*entry, screenWidth, screenHeight, renderScale);
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  // Pictures inside text count as well.
  for (const std::string& key : text.MissingSprites()) {
    if (std::find(missingArt.begin(), missingArt.end(), key) == missingArt.end()) {
      missingArt.push_back(key);
    }
  }
}

void UiPainter::NoteMissingArt(const std::string& key) {
  if (std::find(missingArt.begin(), missingArt.end(), key) == missingArt.end()) {
    missingArt.push_back(key);
  }
}

bool UiPainter::ClipFor(const engine::Graphic& graphic, const engine::Camera* camera, float screenHeight,
                        SDL_FRect& clip, bool& clipped) const {
  clipped = false;
  // A graphic is clipped by every scroll viewport it lies inside (not by one it is the viewport of).
  for (engine::GameObject* node = graphic.gameObject()->Parent(); node != nullptr; node = node->Parent()) {
    auto* nodeRect = dynamic_cast<engine::RectTransform*>(node->transform());
    if (nodeRect == nullptr) {
      continue;
    }
    bool isViewport = false;
    for (engine::GameObject* owner : {node, node->Parent()}) {
      if (owner == nullptr) {
        continue;
      }
      const auto* scroll = owner->GetComponent<engine::ScrollRect>();
      if (scroll != nullptr && scroll->IsActiveAndEnabled() && scroll->Viewport() == nodeRect) {
        isViewport = true;
      }
    }
    if (!isViewport) {
      continue;
    }
    const SDL_FRect box = ScreenQuad::Of(*nodeRect, camera, screenHeight).Bounds();
    clip = clipped ? Intersect(clip, box) : box;
    clipped = true;
    if (clip.w <= 0.0f || clip.h <= 0.0f) {
      return false;
    }
  }
  return true;
}

void UiPainter::DrawGraphic(const Entry& entry, float screenWidth, float screenHeight, float renderScale) {
  engine::Graphic& graphic = *entry.graphic;
  engine::RectTransform* rect = graphic.GetRectTransform();
  engine::Canvas* root = graphic.GetCanvas()->RootCanvas();
  const engine::Camera* camera = root->IsOverlay() ? nullptr : root->WorldCamera();
  const float alpha = engine::CanvasGroup::EffectiveAlpha(graphic.gameObject());
  const engine::Color color = Multiply(graphic.GetColor(), SelectableTint(graphic));
  if (color.a * alpha <= 0.001f || rect->Width() <= 0.0f || rect->Height() <= 0.0f) {
    return;
  }
  SDL_FRect clip{};
  bool clipped = false;
  if (!ClipFor(graphic, camera, screenHeight, clip, clipped)) {
    return;
  }
  if (clipped) {
    const auto left = static_cast<int>(std::floor(clip.x));
    const auto top = static_cast<int>(std::floor(clip.y));
    const SDL_Rect box{left, top, static_cast<int>(std::ceil(clip.x + clip.w)) - left,
                       static_cast<int>(std::ceil(clip.y + clip.h)) - top};
    SDL_RenderSetClipRect(renderer, &box);
  } else {
    SDL_RenderSetClipRect(renderer, nullptr);
  }
  const ScreenQuad quad = ScreenQuad::Of(*rect, camera, screenHeight);
  if (const auto* image = dynamic_cast<const engine::Image*>(&graphic)) {
    DrawImage(*image, quad, color.WithAlpha(color.a * alpha), screenWidth, screenHeight);
    ++drawn;
  } else if (const auto* label = dynamic_cast<const engine::Text*>(&graphic)) {
    text.Draw(*label, quad.Bounds(), quad.Height() / rect->Height(), renderScale, color, alpha);
    ++drawn;
  } else if (const auto* raw = dynamic_cast<const engine::RawImage*>(&graphic)) {
    DrawRawImage(*raw, quad, color.WithAlpha(color.a * alpha));
  }
}

void UiPainter::DrawRawImage(const engine::RawImage& image, const ScreenQuad& quad, engine::Color color) {
  const engine::RenderTexturePtr& texture = image.Texture();
  SDL_Texture* pixels = texture != nullptr ? targets.Find(*texture) : nullptr;
  if (pixels == nullptr) {
    return;
  }
  DrawTexturedPart(pixels, quad, color, {0.0f, 0.0f, 1.0f, 1.0f}, SizedCopy::Never);
  ++drawn;
}

void UiPainter::DrawImage(const engine::Image& image, const ScreenQuad& quad, engine::Color color, float screenWidth,
                          float screenHeight) {
  const float fill = image.Type() == engine::ImageType::Filled ? image.FillAmount() : 1.0f;
  if (fill <= 0.0f) {
    return;
  }
  SDL_Texture* texture = sprites.Find(image.Sprite());
  if (texture == nullptr) {
    if (!image.Sprite().empty() &&
        std::find(missingArt.begin(), missingArt.end(), image.Sprite()) == missingArt.end()) {
      missingArt.push_back(image.Sprite());
    }
    // No sprite yet: a plain box for an image without one, a round-cornered shape for a sprite
    // whose picture is still to come.
    const ScreenQuad part = SubQuad(quad, 0.0f, 0.0f, fill, 1.0f);
    // A backdrop (as large as the screen) stays square; it is a curtain, not a card.
    const bool backdrop = quad.Width() >= screenWidth && quad.Height() >= screenHeight;
    const float radius = image.Sprite().empty() || backdrop
                             ? 0.0f
                             : std::min(MaxShapeRadius, ShapeRadiusShare * std::min(quad.Width(), quad.Height()));
    DrawShape(part, color, radius);
    return;
  }
  ScreenQuad target = quad;
  if (image.PreserveAspect()) {
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    if (w > 0 && h > 0 && quad.Width() > 0.0f && quad.Height() > 0.0f) {
      const float spriteAspect = static_cast<float>(w) / static_cast<float>(h);
      const float rectAspect = quad.Width() / quad.Height();
      if (spriteAspect > rectAspect) {
        const float share = rectAspect / spriteAspect;
        target = SubQuad(quad, 0.0f, (1.0f - share) / 2.0f, 1.0f, (1.0f + share) / 2.0f);
      } else {
        const float share = spriteAspect / rectAspect;
        target = SubQuad(quad, (1.0f - share) / 2.0f, 0.0f, (1.0f + share) / 2.0f, 1.0f);
      }
    }
  }
  if (image.Type() == engine::ImageType::Sliced && !image.PreserveAspect()) {
    DrawSliced(texture, quad, color);
    return;
  }
  DrawTextured(texture, SubQuad(target, 0.0f, 0.0f, fill, 1.0f), color, fill);
}

void UiPainter::DrawTextured(SDL_Texture* texture, const ScreenQuad& quad, engine::Color color, float u1) {
  DrawTexturedPart(texture, quad, color, {0.0f, 0.0f, u1, 1.0f});
}

SDL_FRect UiPainter::OnDevicePixels(const SDL_FRect& box) const {
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  if (scaleX <= 0.0f || scaleY <= 0.0f) {
    return box;
  }
  // A hair past the pixel, so the renderer's cut lands on the pixel meant and not the one before.
  constexpr float Hair = 0.01f;
  const float left = std::round(box.x * scaleX);
  const float top = std::round(box.y * scaleY);
  const float right = std::round((box.x + box.w) * scaleX);
  const float bottom = std::round((box.y + box.h) * scaleY);
  return {(left + Hair) / scaleX, (top + Hair) / scaleY, (right - left + Hair) / scaleX,
          (bottom - top + Hair) / scaleY};
}

void UiPainter::DrawTexturedPart(SDL_Texture* texture, const ScreenQuad& quad, engine::Color color,
                                 const SDL_FRect& part, SizedCopy sizedCopy) {
  const SDL_Color tint = ToSdl(color);
  if (quad.IsUpright()) {
    // A scaled, tinted copy: the software renderer blits a box many times faster than it fills
    // textured triangles, and most of the screen is boxes.
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const SDL_Rect source{static_cast<int>(std::lround(part.x * static_cast<float>(w))),
                          static_cast<int>(std::lround(part.y * static_cast<float>(h))),
                          static_cast<int>(std::lround(part.w * static_cast<float>(w))),
                          static_cast<int>(std::lround(part.h * static_cast<float>(h)))};
    if (source.w > 0 && source.h > 0) {
      // Edges on whole device pixels, so the slices of one picture meet without a seam or an
      // overlap: the renderer scales a box's corner and its size apart and cuts each to a whole
      // pixel, so edges on whole logical pixels still part under a scale.
      const SDL_FRect target = OnDevicePixels(quad.Bounds());
      // The whole picture at a size it keeps: its copy at that size, copied without scaling.
      const bool whole = source.x == 0 && source.y == 0 && source.w == w && source.h == h;
      if (whole && sizedCopy == SizedCopy::Allowed) {
        texture = sprites.AtSize(texture, target);
      }
      // An opaque picture drawn as it is covers what is below: a plain stretch, no blending.
      const bool cover = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255 &&
                         sizedCopy == SizedCopy::Allowed && sprites.IsOpaque(texture);
      if (cover) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopyF(renderer, texture, whole ? nullptr : &source, &target);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      } else {
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_RenderCopyF(renderer, texture, whole ? nullptr : &source, &target);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
      }
    }
    return;
  }
  // SDL's software rasteriser overflows (and crashes) on a textured triangle that is large on
  // screen and samples a large texture, so big pictures go out in cells of at most this size.
  const int columns = std::clamp(static_cast<int>(std::ceil(quad.Width() / MaxTexturedCell)), 1, MaxTexturedCells);
  const int rows = std::clamp(static_cast<int>(std::ceil(quad.Height() / MaxTexturedCell)), 1, MaxTexturedCells);
  indices[0] = 0;
  indices[1] = 1;
  indices[2] = 2;
  indices[3] = 0;
  indices[4] = 2;
  indices[5] = 3;
  // `part` is in texture coordinates (x right, y down); the quad's v runs up.
  auto texU = [&](float s) { return part.x + s * part.w; };
  auto texV = [&](float v) { return part.y + part.h * (1.0f - v); };
  for (int row = 0; row < rows; ++row) {
    const float v0 = static_cast<float>(row) / static_cast<float>(rows);
    const float v1 = static_cast<float>(row + 1) / static_cast<float>(rows);
    for (int column = 0; column < columns; ++column) {
      const float s0 = static_cast<float>(column) / static_cast<float>(columns);
      const float s1 = static_cast<float>(column + 1) / static_cast<float>(columns);
      // Corners bottom-left, top-left, top-right, bottom-right.
      vertices[0] = {quad.At(s0, v0), tint, {texU(s0), texV(v0)}};
      vertices[1] = {quad.At(s0, v1), tint, {texU(s0), texV(v1)}};
      vertices[2] = {quad.At(s1, v1), tint, {texU(s1), texV(v1)}};
      vertices[3] = {quad.At(s1, v0), tint, {texU(s1), texV(v0)}};
      SDL_RenderGeometry(renderer, texture, vertices.data(), 4, indices.data(), 6);
    }
  }
}

void UiPainter::DrawSliced(SDL_Texture* texture, const ScreenQuad& quad, engine::Color color) {
  int w = 0;
  int h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  if (w <= 0 || h <= 0) {
    return;
  }
  // The corners are squares of half the picture's shorter side (a pill's round ends, a panel's
  // rounded corners and rim), kept square on screen and made smaller only where the box is small.
  // A corner of half the side would leave the middle no texel to stretch, and a box taller than
  // the picture would show nothing there: the corners stop a texel short of the middle.
  const int shorter = std::min(w, h);
  const float corner = 2.0f * MaxSliceCorner < static_cast<float>(shorter)
                           ? MaxSliceCorner
                           : static_cast<float>(std::max(0, (shorter - 1) / 2));
  const float onScreen = std::min({corner, quad.Width() / 2.0f, quad.Height() / 2.0f});
  const float bu = corner / static_cast<float>(w);
  const float bv = corner / static_cast<float>(h);
  const float su = onScreen / quad.Width();
  const float sv = onScreen / quad.Height();
  const std::array<float, 4> us{0.0f, su, 1.0f - su, 1.0f};
  const std::array<float, 4> vs{0.0f, sv, 1.0f - sv, 1.0f};
  const std::array<float, 4> tu{0.0f, bu, 1.0f - bu, 1.0f};
  // Texture rows from the top: the quad's bottom slice is the picture's bottom.
  const std::array<float, 4> tv{1.0f, 1.0f - bv, bv, 0.0f};
  for (std::size_t j = 0; j < 3; ++j) {
    for (std::size_t i = 0; i < 3; ++i) {
      if (us[i + 1] <= us[i] || vs[j + 1] <= vs[j]) {
        continue;
      }
      const SDL_FRect part{tu[i], tv[j + 1], tu[i + 1] - tu[i], tv[j] - tv[j + 1]};
      DrawTexturedPart(texture, SubQuad(quad, us[i], vs[j], us[i + 1], vs[j + 1]), color, part);
    }
  }
}

void UiPainter::DrawShape(const ScreenQuad& quad, engine::Color color, float radius) {
  const float width = quad.Width();
  const float height = quad.Height();
  if (width <= 0.0f || height <= 0.0f) {
    return;
  }
  SDL_Texture* shape = sprites.Shape();
  if (radius <= 0.5f || shape == nullptr) {
    const SDL_Color tint = ToSdl(color);
    if (quad.IsUpright()) {
      const SDL_FRect box = quad.Bounds();
      SDL_SetRenderDrawColor(renderer, tint.r, tint.g, tint.b, tint.a);
      SDL_RenderFillRectF(renderer, &box);
      return;
    }
    for (std::size_t i = 0; i < 4; ++i) {
      vertices[i] = {quad.corners[i], tint, {0.0f, 0.0f}};
    }
    indices[0] = 0;
    indices[1] = 1;
    indices[2] = 2;
    indices[3] = 0;
    indices[4] = 2;
    indices[5] = 3;
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), 4, indices.data(), 6);
    return;
  }
  // Nine slices: the disc's quarters make the corners, its middle row and column the edges.
  const float rx = std::min(0.5f, radius / width);
  const float ry = std::min(0.5f, radius / height);
  const std::array<float, 4> us{0.0f, rx, 1.0f - rx, 1.0f};
  const std::array<float, 4> vs{0.0f, ry, 1.0f - ry, 1.0f};
  const std::array<float, 4> texU{0.0f, 0.5f, 0.5f, 1.0f};
  const std::array<float, 4> texV{1.0f, 0.5f, 0.5f, 0.0f};
  const SDL_Color tint = ToSdl(color);
  for (std::size_t j = 0; j < 4; ++j) {
    for (std::size_t i = 0; i < 4; ++i) {
      vertices[j * 4 + i] = {quad.At(us[i], vs[j]), tint, {texU[i], texV[j]}};
    }
  }
  std::size_t n = 0;
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      const int a = j * 4 + i;
      const int b = a + 1;
      const int c = a + 4;
      const int d = c + 1;
      indices[n++] = a;
      indices[n++] = c;
      indices[n++] = d;
      indices[n++] = a;
      indices[n++] = d;
      indices[n++] = b;
    }
  }
  SDL_RenderGeometry(renderer, shape, vertices.data(), 16, indices.data(), static_cast<int>(n));
}

} // namespace frontend::sdl
