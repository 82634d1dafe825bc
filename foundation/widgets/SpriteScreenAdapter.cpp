/*
 * Computes one uniform scale that makes the object's sprite cover the main camera's view, and
 * leaves the scale alone with a warning when a needed piece or size is missing.
 */
#include "foundation/widgets/SpriteScreenAdapter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "foundation/widgets/SpriteRenderer.h"

#include <algorithm>

namespace Marivel {

void SpriteScreenAdapter::Adapt() {
  auto* sprite = gameObject()->GetComponent<SpriteRenderer>();
  engine::Camera* camera = engine::Camera::Main();
  if (sprite == nullptr || camera == nullptr) {
    engine::Debug::LogWarning("SpriteScreenAdapter: no sprite renderer or no main camera; the sprite keeps its scale",
                              this);
    return;
  }
  engine::Vector2 size = sprite->BoundsSize();
  // All three values are divisors below, so zero has to stop here.
  if (size.x <= 0.0f || size.y <= 0.0f || engine::Screen::Height() <= 0) {
    engine::Debug::LogWarning("SpriteScreenAdapter: the sprite has no size; it keeps its scale", this);
    return;
  }
  float visibleHeight = 2.0f * camera->OrthographicSize();
  float visibleWidth =
      visibleHeight * static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
  // The larger ratio covers both axes. Orthographic size 5 at 1920x1080 shows 17.78 by 10 units,
  // so a 4 by 4 sprite gets max(4.44, 2.5) = 4.44.
  float scale = std::max(visibleWidth / size.x, visibleHeight / size.y);
  transform()->SetLocalScale({scale, scale, 0.0f});
}

} // namespace Marivel
