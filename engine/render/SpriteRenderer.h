#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

// A picture standing in the world, seen through the main camera: its sprite key, tint and the
// world size of its bounds at scale 1 (the picture's pixels over its pixels per unit), centred on
// its object. The front end draws them behind the stage, lowest sorting order first.
class SpriteRenderer : public Component {
public:
  SpriteRenderer();
  ~SpriteRenderer() override;

  // Every sprite renderer alive, in the order they were made.
  static const std::vector<SpriteRenderer*>& All();

  const std::string& Sprite() const { return sprite; }
  void SetSprite(std::string key) { sprite = std::move(key); }
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  Vector2 BoundsSize() const { return boundsSize; }
  void SetBoundsSize(Vector2 value) { boundsSize = value; }
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int value) { sortingOrder = value; }

private:
  std::string sprite;
  Color color = Color::White();
  Vector2 boundsSize{};
  int sortingOrder = 0;
};

} // namespace engine
