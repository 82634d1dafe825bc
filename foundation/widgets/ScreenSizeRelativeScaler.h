#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "foundation/widgets/ScaleType.h"

namespace Marivel {

// Scales an element by how its outermost canvas compares with the target resolution; once, when it wakes.
class ScreenSizeRelativeScaler : public engine::Component {
public:
  void SetScaleType(ScaleType value) { scaleType = value; }
  void SetScaleLimits(float min, float max) {
    minScale = min;
    maxScale = max;
  }
  void SetTargetResolution(engine::Vector2 value) { targetResolution = value; }

  void Refresh();

protected:
  void Awake() override { Refresh(); }

private:
  ScaleType scaleType = ScaleType::Min;
  float minScale = 0.1f;
  float maxScale = 1.0f;
  engine::Vector2 targetResolution{2048.0f, 1024.0f};
};

} // namespace Marivel
