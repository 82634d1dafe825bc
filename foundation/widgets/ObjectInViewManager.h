#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace Marivel {

// Keeps the object at a fixed viewport position in front of a camera, every frame.
class ObjectInViewManager : public engine::Component {
public:
  void SetCamera(engine::Camera* value) { camera = value; }
  // x and y as fractions of the view, z the distance in front of the camera.
  void SetPairPositionRelativeToCamera(engine::Vector3 value) { pairPositionRelativeToCamera = value; }

protected:
  void Update() override {
    if (camera) {
      transform()->SetPosition(camera->ViewportToWorldPoint(pairPositionRelativeToCamera));
    }
  }

private:
  engine::Ref<engine::Camera> camera;
  engine::Vector3 pairPositionRelativeToCamera{0.0f, -0.47f, 2.0f};
};

} // namespace Marivel
