/*
 * Builds the description of a texture and computes its aspect ratio, with sizes below zero stored
 * as zero.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {
// Atomic, so textures made on different threads still get different ids.
std::atomic<std::uint64_t> nextId{1};
}

RenderTexture::RenderTexture(int width_, int height_, int depth_, RenderTextureFormat format_)
    : width(std::max(width_, 0)), height(std::max(height_, 0)), depth(depth_), format(format_), id(nextId++) {}

float RenderTexture::Aspect() const {
  return width > 0 && height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
}

} // namespace engine
