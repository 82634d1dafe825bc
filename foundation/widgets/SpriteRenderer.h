#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <string>
#include <utility>

namespace Marivel {

// A world-space sprite: its asset key and the world size of its bounds at scale 1. The engine
// layer draws no world sprites yet; this holds what the screen adapters need to know.
class SpriteRenderer : public engine::Component {
public:
  const std::string& Sprite() const { return sprite; }
  void SetSprite(std::string key) { sprite = std::move(key); }
  engine::Vector2 BoundsSize() const { return boundsSize; }
  void SetBoundsSize(engine::Vector2 value) { boundsSize = value; }
  // The material's tint ("_Color").
  engine::Color Color() const { return color; }
  void SetColor(engine::Color value) { color = value; }

private:
  std::string sprite;
  engine::Vector2 boundsSize{};
  engine::Color color{};
};

} // namespace Marivel
