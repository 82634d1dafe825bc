/*
 * Caches one SDL target texture per engine render texture, with the size it was made at. Acquire
 * makes or replaces an entry, Find only looks one up, and Sweep drops the stale ones. Entries hold
 * weak pointers, so the cache keeps no engine texture alive. The SDL textures belong to this
 * class: a returned pointer is good only until its entry is dropped.
 */
#include "frontend/sdl/RenderTargets.h"

#include "engine/core/Debug.h"

#include <string>

namespace frontend::sdl {

RenderTargets::RenderTargets(SDL_Renderer* renderer_) : renderer(renderer_) {}

// Must run before the renderer is destroyed, since SDL frees a renderer's textures along with it.
RenderTargets::~RenderTargets() {
  for (auto& [id, entry] : entries) {
    SDL_DestroyTexture(entry.pixels);
  }
}

void RenderTargets::Sweep() {
  for (auto it = entries.begin(); it != entries.end();) {
    const std::shared_ptr<const engine::RenderTexture> texture = it->second.texture.lock();
    const bool keep = texture != nullptr && texture->IsCreated() && texture->Width() == it->second.width &&
                      texture->Height() == it->second.height;
    if (keep) {
      ++it;
      continue;
    }
    SDL_DestroyTexture(it->second.pixels);
    // erase returns the next entry, so the loop does not advance here itself.
    it = entries.erase(it);
  }
}

SDL_Texture* RenderTargets::Acquire(const engine::RenderTexturePtr& texture) {
  if (texture == nullptr || !texture->IsCreated() || texture->Width() <= 0 || texture->Height() <= 0) {
    return nullptr;
  }
  const auto found = entries.find(texture->Id());
  if (found != entries.end()) {
    if (found->second.width == texture->Width() && found->second.height == texture->Height()) {
      return found->second.pixels;
    }
    // The old entry goes before the new texture is made; if that fails, none is left and the next
    // call tries again.
    SDL_DestroyTexture(found->second.pixels);
    entries.erase(found);
  }
  SDL_Texture* pixels = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          texture->Width(), texture->Height());
  if (pixels == nullptr) {
    if (!failureLogged) {
      engine::Debug::LogWarning(std::string("A camera's render texture could not be made: ") + SDL_GetError());
      failureLogged = true;
    }
    return nullptr;
  }
  SDL_SetTextureBlendMode(pixels, SDL_BLENDMODE_BLEND);
  entries.emplace(texture->Id(), Entry{texture, texture->Width(), texture->Height(), pixels});
  return pixels;
}

SDL_Texture* RenderTargets::Find(const engine::RenderTexture& texture) const {
  if (!texture.IsCreated()) {
    return nullptr;
  }
  const auto found = entries.find(texture.Id());
  // Pixels of an outdated size count as missing.
  if (found == entries.end() || found->second.width != texture.Width() || found->second.height != texture.Height()) {
    return nullptr;
  }
  return found->second.pixels;
}

} // namespace frontend::sdl
