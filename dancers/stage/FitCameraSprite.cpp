/*
 * Sizes the sprite once per enable, so a later change of the screen or camera size shows only
 * after the next enable.
 */
#include "dancers/stage/FitCameraSprite.h"

#include "engine/core/Check.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace Marivel {

void FitCameraSprite::OnEnable() {
  const auto* sprite = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (sprite == nullptr) {
    return;
  }
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) {
    engine::Debug::LogWarning("FitCameraSprite: no main camera; the sprite keeps its scale", this);
    return;
  }
  const engine::Vector2 size = sprite->BoundsSize();
  CHECK_OR_RETURN_VOID(size.x > 0.0f && size.y > 0.0f);
  const float visibleHeight = 2.0f * camera->OrthographicSize();
  const auto width = static_cast<float>(engine::Screen::Width());
  const auto height = static_cast<float>(engine::Screen::Height());
  // The visible width is the visible height times the screen's aspect ratio. A 4 by 3 sprite at
  // orthographic size 5 on 1920x1080 scales by 17.78 / 4 = 4.44 across and 10 / 3 = 3.33 up.
  transform()->SetLocalScale({visibleHeight / height * width / size.x, visibleHeight / size.y, 1.0f});
}

} // namespace Marivel
