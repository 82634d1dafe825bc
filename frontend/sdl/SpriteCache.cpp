#include "frontend/sdl/SpriteCache.h"

#include "engine/assets/AssetRoot.h"
#include "engine/core/Debug.h"

#include <SDL_image.h>

#include <array>
#include <filesystem>
#include <system_error>

namespace frontend::sdl {

SpriteCache::SpriteCache(SDL_Renderer* renderer_) : renderer(renderer_) { shape = MakeShape(); }

SpriteCache::~SpriteCache() {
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
  auto found = textures.find(key);
  if (found != textures.end()) {
    return found->second;
  }
  SDL_Texture* texture = Load(key);
  textures.emplace(key, texture);
  return texture;
}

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

} // namespace frontend::sdl
