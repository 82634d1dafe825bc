/*
 * Tracks living sprite renderers in one list: construction appends and destruction erases, whether
 * or not the component is enabled.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace engine {
namespace {

// Built on first use, so it exists before the first constructor appends.
std::vector<SpriteRenderer*>& Registry() {
  static std::vector<SpriteRenderer*> all;
  return all;
}

} // namespace

SpriteRenderer::SpriteRenderer() { Registry().push_back(this); }

SpriteRenderer::~SpriteRenderer() { std::erase(Registry(), this); }

const std::vector<SpriteRenderer*>& SpriteRenderer::All() { return Registry(); }

} // namespace engine
