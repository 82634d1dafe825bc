#pragma once

#include "engine/core/Component.h"

namespace Marivel {

// Scales the sprite of its object so it covers the whole screen seen by the main orthographic
// camera, cropping the overflowing side; once, when it wakes.
class SpriteScreenAdapter : public engine::Component {
public:
  void Adapt();

protected:
  void Awake() override { Adapt(); }
};

} // namespace Marivel
