#pragma once

#include "engine/core/Component.h"

namespace Marivel {

// Stretches the sprite on its object, whenever it is enabled, so that it covers exactly what the
// main camera's orthographic view shows on this screen.
class FitCameraSprite : public engine::Component {
protected:
  void OnEnable() override;
};

} // namespace Marivel
