/*
 * Limits the fill amount and fits an image's rectangle to its sprite.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void Image::SetFillAmount(float value) { fillAmount = std::clamp(value, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  RectTransform* rect = GetRectTransform();
  if (rect == nullptr || sprite.empty() || spriteSize.x <= 0.0f || spriteSize.y <= 0.0f) {
    return;
  }
  // With both anchors at one point the parent adds nothing to the size, so the size delta alone
  // decides it.
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta(spriteSize);
}

} // namespace engine
