/*
 * Compares an element's size with its parent's and applies one common factor to width and height,
 * as a scale or as a new size.
 */
#include "foundation/widgets/ParentRelativeScaler.h"

#include "engine/core/GameObject.h"
#include "foundation/helpers/RectLayoutExtensions.h"

#include <algorithm>
#include <cmath>

namespace Marivel {

void ParentRelativeScaler::Awake() {
  rectTransform = gameObject()->GetComponent<engine::RectTransform>();
  // Looked up once, so a later change of parent is not followed.
  if (engine::GameObject* up = gameObject()->Parent()) {
    parent = up->GetComponent<engine::RectTransform>();
  }
  AdaptToParentSize();
}

void ParentRelativeScaler::AdaptToParentSize() {
  if (!rectTransform || !parent) {
    return;
  }
  engine::Vector2 own = rectTransform->Size();
  engine::Vector2 outer = parent->Size();
  // An empty side has no meaningful ratio; leave the element as it is.
  if (own.x <= 0.0f || own.y <= 0.0f) {
    return;
  }
  // An element of 200 x 100 in a parent of 100 x 80 gives 0.5 and 0.8: Both and Width take 0.5,
  // Height and ToBigger take 0.8.
  float byWidth = outer.x / own.x;
  float byHeight = outer.y / own.y;
  float factor = 1.0f;
  switch (adaptationMethod) {
  case AdaptationMethod::Both: factor = std::clamp(std::min(byWidth, byHeight), 0.1f, 1.0f); break;
  case AdaptationMethod::Width: factor = std::clamp(byWidth, 0.1f, 1.0f); break;
  case AdaptationMethod::Height: factor = std::clamp(byHeight, 0.1f, 1.0f); break;
  // Not clamped, so unlike the other cases this one can enlarge the element.
  case AdaptationMethod::ToBigger: factor = std::max(byWidth, byHeight); break;
  }
  if (!std::isfinite(factor)) {
    return;
  }
  if (adaptationAttribute == AdaptationAttribute::Scale) {
    rectTransform->SetLocalScale({factor, factor, 0.0f});
  } else if (factor != 1.0f) {
    // The new size feeds the next pass: a width of 200 cut to 100 in a parent of 100 then gives 1,
    // which ends the resizing.
    RectLayoutExtensions::SetSize(*rectTransform, own * factor);
  }
}

} // namespace Marivel
