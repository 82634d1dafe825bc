/*
 * Re-aims the object every frame, and keeps its last rotation while there is no main camera.
 */
#include "dancers/stage/LookAtCamera.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Marivel::Misc {

void LookAtCamera::Update() {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) {
    return;
  }
  const engine::Vector3 toCamera = camera->transform()->Position() - transform()->Position();
  // At the camera's own position there is no direction to normalize.
  if (toCamera.Magnitude() <= 0.0f) {
    return;
  }
  transform()->SetRotation(engine::Quaternion::LookRotation(toCamera.Normalized() * -1.0f));
}

} // namespace Marivel::Misc
