#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"

#include <utility>

namespace engine {

// A texture (a camera's render texture) drawn over the rectangle, tinted by the colour. Shows
// nothing while it has no texture or its texture is released.
class RawImage : public Graphic {
public:
  const RenderTexturePtr& Texture() const { return texture; }
  void SetTexture(RenderTexturePtr value) { texture = std::move(value); }

private:
  RenderTexturePtr texture;
};

} // namespace engine
