/*
 * Turns the root canvas size into one uniform, clamped scale; without a canvas or its rect the
 * element keeps its scale.
 */
#include "foundation/widgets/ScreenSizeRelativeScaler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Marivel {

void ScreenSizeRelativeScaler::Refresh() {
  engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
  if (canvas == nullptr) {
    return;
  }
  engine::Canvas* root = canvas->RootCanvas();
  auto* rect = (root != nullptr ? root : canvas)->gameObject()->GetComponent<engine::RectTransform>();
  if (rect == nullptr) {
    return;
  }
  // A root of 1024 x 768 against the default target of 2048 x 1024 gives 0.5 and 0.75; Min picks
  // 0.5, Max picks 0.75.
  float byWidth = rect->Width() / targetResolution.x;
  float byHeight = rect->Height() / targetResolution.y;
  float scale = 1.0f;
  switch (scaleType) {
  case ScaleType::Min: scale = std::min(byWidth, byHeight); break;
  case ScaleType::Max: scale = std::max(byWidth, byHeight); break;
  }
  // A target side of 0 can yield infinity or NaN; the fallback of 1 still passes through the
  // limits.
  if (!std::isfinite(scale)) {
    scale = 1.0f;
  }
  scale = std::clamp(scale, minScale, maxScale);
  transform()->SetLocalScale({scale, scale, scale});
}

} // namespace Marivel
