#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace frontend::sdl {

// Textures for sprite keys, loaded once from assets/ and kept for the run. A key with no file
// behind it is remembered as missing (one log line), so a screen full of placeholders costs one
// lookup per image and frame. Also owns the generated round-cornered shape that stands in for a
// sprite that does not exist yet.
class SpriteCache {
public:
  explicit SpriteCache(SDL_Renderer* renderer);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The texture of the sprite, or nullptr when the key names no image file (or is not a safe path).
  SDL_Texture* Find(const std::string& key);
  // White disc of `ShapeSize` pixels: its quarters are the corners of a nine-sliced rounded box.
  SDL_Texture* Shape() const { return shape; }
  // A picture without a see-through pixel: drawn untinted it needs no blending.
  bool IsOpaque(SDL_Texture* texture) const { return opaque.contains(texture); }
  static constexpr int ShapeSize = 64;

  // The whole picture drawn at the size `box` (logical pixels) covers on the device: a copy scaled
  // once and kept while it is drawn at that size, so the frame copies it without scaling it again
  // (the same pixels, far less work on a software renderer). Small or changing sizes, and a copy
  // that cannot be made, give the picture itself.
  SDL_Texture* AtSize(SDL_Texture* texture, const SDL_FRect& box);
  // Ends a frame: copies not drawn for a while are let go.
  void EndFrame();
  // Device pixels a copy must cover at least to be kept.
  static constexpr int MinScaledArea = 256 * 256;

private:
  SDL_Texture* Load(const std::string& key);
  SDL_Texture* MakeShape();
  static bool AllOpaque(const SDL_Surface& surface);

  struct Scaled {
    int width = 0;
    int height = 0;
    // Frames in a row the picture was asked for at this size.
    int steady = 0;
    SDL_Texture* copy = nullptr;
    // The renderer could not make the copy at this size: the picture is drawn as it is.
    bool failed = false;
    unsigned long long lastUsed = 0;
  };
  SDL_Texture* MakeScaled(SDL_Texture* texture, int width, int height);

  SDL_Renderer* renderer = nullptr;
  SDL_Texture* shape = nullptr;
  std::unordered_map<SDL_Texture*, Scaled> scaled;
  unsigned long long frame = 0;
  std::unordered_map<std::string, SDL_Texture*> textures;
  std::unordered_set<SDL_Texture*> opaque;
};

} // namespace frontend::sdl
