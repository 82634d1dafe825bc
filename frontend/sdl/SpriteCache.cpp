/*
 * Turns sprite keys into SDL textures and keeps the outcome, a failure included, until the cache
 * is destroyed. Find answers from the map or goes through Load, which tries several file names and
 * notes pictures without a see-through pixel. A caller that knows the box it will fill passes the
 * found texture to AtSize, which swaps a large picture for a pre-scaled copy once its size
 * settles. EndFrame moves the counter that ages those copies, so it has to run once per frame.
 * Callers only borrow the textures, and the renderer must outlive the cache.
 */
#include "frontend/sdl/SpriteCache.h"

#include "engine/assets/AssetRoot.h"
#include "engine/core/Debug.h"

#include <SDL_image.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace frontend::sdl {

SpriteCache::SpriteCache(SDL_Renderer* renderer_) : renderer(renderer_) { shape = MakeShape(); }

// Copies and originals are separate textures, since AtSize stores only what MakeScaled created, so
// nothing is destroyed twice. A null stands for a load or a copy that failed or was not made yet.
SpriteCache::~SpriteCache() {
  for (auto& [source, copy] : scaled) {
    if (copy.copy != nullptr) {
      SDL_DestroyTexture(copy.copy);
    }
  }
  for (auto& [key, texture] : textures) {
    if (texture != nullptr) {
      SDL_DestroyTexture(texture);
    }
  }
  if (shape != nullptr) {
    SDL_DestroyTexture(shape);
  }
}

SDL_Texture* SpriteCache::Find(const std::string& key) {
  if (key.empty()) {
    return nullptr;
  }
  // A stored null is a hit too, so an image file added while the game runs is not picked up for a
  // key already asked for.
  auto found = textures.find(key);
  if (found != textures.end()) {
    return found->second;
  }
  SDL_Texture* texture = Load(key);
  textures.emplace(key, texture);
  return texture;
}

// Reads the fourth byte of each four-byte pixel as alpha, so the surface must be in RGBA32, to
// which Load converts before calling. Rows are stepped by pitch because SDL may pad them.
bool SpriteCache::AllOpaque(const SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    for (int x = 0; x < surface.w; ++x) {
      if (row[x * 4 + 3] != 255) {
        return false;
      }
    }
  }
  return true;
}

SDL_Texture* SpriteCache::Load(const std::string& key) {
  // Keys come from data files; only plain relative names may reach the file system.
  if (!engine::AssetRoot::IsSafeRelativePath(key)) {
    engine::Debug::LogWarning("Sprite key is not a plain asset path, drawn as a shape: " + key);
    return nullptr;
  }
  const std::filesystem::path root = engine::AssetRoot::Get();
  // The first regular file wins: the key ui/star tries ui/star, ui/star.png, Sprites/ui/star and
  // Sprites/ui/star.png in that order. A file that exists but cannot be decoded ends the search
  // instead of moving on to the next name.
  const std::array<std::string, 4> candidates{key, key + ".png", "Sprites/" + key, "Sprites/" + key + ".png"};
  for (const std::string& candidate : candidates) {
    const std::filesystem::path file = root / candidate;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
      continue;
    }
    SDL_Surface* loaded = IMG_Load(file.c_str());
    SDL_Surface* surface = loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    SDL_Texture* texture = surface != nullptr ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    if (texture == nullptr) {
      SDL_FreeSurface(surface);
      engine::Debug::LogWarning("Sprite " + key + " could not be read (" + IMG_GetError() + "), drawn as a shape");
      return nullptr;
    }
    if (AllOpaque(*surface)) {
      opaque.insert(texture);
    }
    SDL_FreeSurface(surface);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
  }
  engine::Debug::Log("Sprite " + key + " has no image yet, drawn as a shape");
  return nullptr;
}

SDL_Texture* SpriteCache::MakeShape() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, ShapeSize, ShapeSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    engine::Debug::LogError(std::string("Could not make the placeholder shape: ") + SDL_GetError());
    return nullptr;
  }
  // A disc with a smooth edge: 4×4 samples per pixel.
  const float radius = ShapeSize / 2.0f;
  auto* pixels = static_cast<Uint8*>(surface->pixels);
  for (int y = 0; y < ShapeSize; ++y) {
    for (int x = 0; x < ShapeSize; ++x) {
      int inside = 0;
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
          const float dx = x + (sx + 0.5f) / 4.0f - radius;
          const float dy = y + (sy + 0.5f) / 4.0f - radius;
          inside += dx * dx + dy * dy <= radius * radius ? 1 : 0;
        }
      }
      Uint8* p = pixels + y * surface->pitch + x * 4;
      p[0] = p[1] = p[2] = 255;
      // Coverage becomes alpha: 8 of 16 samples inside give 8 * 255 / 16 = 127, all 16 give 255.
      p[3] = static_cast<Uint8>(inside * 255 / 16);
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  return texture;
}

SDL_Texture* SpriteCache::AtSize(SDL_Texture* texture, const SDL_FRect& box) {
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  // Logical to device pixels: at a scale of 1.5 a 400 x 300 box covers 600 x 450, or 270000
  // pixels, enough for a copy; 200 x 100 covers only 45000 and gets the picture itself.
  const auto width = static_cast<int>(std::lround(box.w * scaleX));
  const auto height = static_cast<int>(std::lround(box.h * scaleY));
  if (texture == nullptr || width <= 0 || height <= 0 || width * height < MinScaledArea) {
    return texture;
  }
  int sourceWidth = 0;
  int sourceHeight = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &sourceWidth, &sourceHeight);
  if (sourceWidth == width && sourceHeight == height) {
    return texture;
  }
  Scaled& entry = scaled[texture];
  entry.lastUsed = frame;
  if (entry.width != width || entry.height != height) {
    if (entry.copy != nullptr) {
      SDL_DestroyTexture(entry.copy);
      entry.copy = nullptr;
    }
    entry.width = width;
    entry.height = height;
    entry.steady = 0;
    entry.failed = false;
  }
  // A size that holds for a few frames (a picture, not a tween) is worth a copy.
  if (entry.copy == nullptr && !entry.failed && ++entry.steady >= 3) {
    // Two requests at a size are drawn from the original and the third makes the copy; after a
    // failure no more attempts are made until the size changes.
    entry.copy = MakeScaled(texture, width, height);
    entry.failed = entry.copy == nullptr;
  }
  return entry.copy != nullptr ? entry.copy : texture;
}

SDL_Texture* SpriteCache::MakeScaled(SDL_Texture* texture, int width, int height) {
  Uint32 format = 0;
  SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
  SDL_Texture* copy = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (copy == nullptr) {
    return nullptr;
  }
  // This can be reached in the middle of drawing a frame, so the target, the draw colour and the
  // picture's blend mode and tint are saved here and put back below.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  Uint8 r = 0;
  Uint8 g = 0;
  Uint8 b = 0;
  Uint8 a = 0;
  SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &blend);
  Uint8 modR = 255;
  Uint8 modG = 255;
  Uint8 modB = 255;
  Uint8 modA = 255;
  SDL_GetTextureColorMod(texture, &modR, &modG, &modB);
  SDL_GetTextureAlphaMod(texture, &modA);
  bool made = SDL_SetRenderTarget(renderer, copy) == 0;
  if (made) {
    // The picture's own pixels, alpha and all: no blending, no tint.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const SDL_Rect whole{0, 0, width, height};
    made = SDL_RenderCopy(renderer, texture, nullptr, &whole) == 0;
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, modR, modG, modB);
    SDL_SetTextureAlphaMod(texture, modA);
  }
  SDL_SetRenderTarget(renderer, previous);
  SDL_SetRenderDrawColor(renderer, r, g, b, a);
  if (!made) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  // Scaling opaque pixels leaves them opaque, so the copy is marked too and IsOpaque answers the
  // same for it as for the picture.
  if (opaque.contains(texture)) {
    opaque.insert(copy);
  }
  return copy;
}

void SpriteCache::EndFrame() {
  ++frame;
  for (auto it = scaled.begin(); it != scaled.end();) {
    // An entry last used in frame 10 goes once the counter reaches 131.
    if (frame - it->second.lastUsed > 120) {
      if (it->second.copy != nullptr) {
        // Forgotten before the texture is destroyed, because a later texture may get the same
        // address.
        opaque.erase(it->second.copy);
        SDL_DestroyTexture(it->second.copy);
      }
      it = scaled.erase(it);
    } else {
      ++it;
    }
  }
}

} // namespace frontend::sdl
