#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"

#include <string>
#include <utility>

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };

// A sprite drawn in a rectangle. The sprite is named by its asset key; the front end resolves it.
class Image : public Graphic {
public:
  const std::string& Sprite() const { return sprite; }
  void SetSprite(std::string key) { sprite = std::move(key); }
  ImageType Type() const { return type; }
  void SetType(ImageType value) { type = value; }
  float FillAmount() const { return fillAmount; }
  // Clamped to 0..1.
  void SetFillAmount(float value);
  bool PreserveAspect() const { return preserveAspect; }
  void SetPreserveAspect(bool value) { preserveAspect = value; }
  // The sprite's own size in pixels, as the asset (or a builder) declares it.
  Vector2 SpriteSize() const { return spriteSize; }
  void SetSpriteSize(Vector2 value) { spriteSize = value; }
  // Resizes the rectangle to the sprite's own size (no change without a sprite size).
  void SetNativeSize();

private:
  std::string sprite;
  ImageType type = ImageType::Simple;
  float fillAmount = 1.0f;
  bool preserveAspect = false;
  Vector2 spriteSize{};
};

} // namespace engine
