#pragma once

#include <cstdint>
#include <memory>

namespace engine {

enum class RenderTextureFormat { ARGB32 };

// A picture that a camera draws into instead of the screen, shown elsewhere by a raw image.
// The engine keeps only its description; the front end owns the pixels, made the first time a
// camera draws into it and freed once it is released (or gone). A released texture is drawn
// into by no camera and shown by no raw image until it is created again. Shared by whoever
// targets or shows it, so releasing or dropping it while a camera still points at it is safe.
class RenderTexture {
public:
  RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::ARGB32);

  int Width() const { return width; }
  int Height() const { return height; }
  // Bits of the depth buffer asked for (0, 16, 24 or 32); the front end's 2D drawing needs none.
  int Depth() const { return depth; }
  RenderTextureFormat Format() const { return format; }
  // Width over height; 1 for a texture with no size.
  float Aspect() const;

  bool IsCreated() const { return created; }
  // Makes the texture usable again after Release.
  void Create() { created = true; }
  // Frees the pixels (the front end drops them before its next frame).
  void Release() { created = false; }

  // Unique for the run: the front end keys its pixels by it, never by address.
  std::uint64_t Id() const { return id; }

private:
  int width = 0;
  int height = 0;
  int depth = 0;
  RenderTextureFormat format = RenderTextureFormat::ARGB32;
  bool created = true;
  std::uint64_t id = 0;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

} // namespace engine
