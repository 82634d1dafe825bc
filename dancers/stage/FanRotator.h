#pragma once

#include "engine/core/Component.h"

namespace Marivel::Misc {

// Turns its object about its own up axis, rotateSpeed degrees a second, so the fan keeps the same
// pace whatever the frame rate.
class FanRotator : public engine::Component {
public:
  void SetRotateSpeed(float degreesPerSecond) { rotateSpeed = degreesPerSecond; }
  float RotateSpeed() const { return rotateSpeed; }

protected:
  void Update() override;

private:
  // 0.2 degrees a frame at the 60 frames a second the stage was tuned at.
  float rotateSpeed = 12.0f;
};

} // namespace Marivel::Misc
