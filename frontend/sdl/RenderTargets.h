#pragma once

#include "engine/render/RenderTexture.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace frontend::sdl {

// The pixels of the engine's render textures: one SDL target texture each, made when a camera
// first draws into it, remade when its size changes, and freed once the engine texture is
// released or gone (checked before each frame). Keyed by the texture's id, never its address.
class RenderTargets {
public:
  explicit RenderTargets(SDL_Renderer* renderer);
  ~RenderTargets();
  RenderTargets(const RenderTargets&) = delete;
  RenderTargets& operator=(const RenderTargets&) = delete;

  // Frees the pixels of textures released, resized or gone since the last frame.
  void Sweep();
  // The texture's pixels, made now if need be; nullptr (logged once) when SDL cannot make them or
  // the texture is released or has no size.
  SDL_Texture* Acquire(const engine::RenderTexturePtr& texture);
  // The pixels a camera drew this run, or nullptr (not made yet, released, gone).
  SDL_Texture* Find(const engine::RenderTexture& texture) const;
  std::size_t Count() const { return entries.size(); }

private:
  struct Entry {
    std::weak_ptr<const engine::RenderTexture> texture;
    int width = 0;
    int height = 0;
    SDL_Texture* pixels = nullptr;
  };

  SDL_Renderer* renderer = nullptr;
  std::unordered_map<std::uint64_t, Entry> entries;
  bool failureLogged = false;
};

} // namespace frontend::sdl
