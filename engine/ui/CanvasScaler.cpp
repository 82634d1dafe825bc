/*
 * Computes the canvas scale from the screen size.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
  float factor = scaleFactor;
  if (uiScaleMode == ScaleMode::ScaleWithScreenSize && referenceResolution.x > 0.0f && referenceResolution.y > 0.0f) {
    float logWidth = std::log2(screenSize.x / referenceResolution.x);
    float logHeight = std::log2(screenSize.y / referenceResolution.y);
    // Width ratio 2 and height ratio 1 at match 0.5 give 2^0.5, about 1.41.
    factor = std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
  }
  // A zero-sized screen ends here and yields 1.
  return (std::isfinite(factor) && factor > 0.0f) ? factor : 1.0f;
}

} // namespace engine
