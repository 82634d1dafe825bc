/*
 * Looks up the nearest selectable once on waking and runs one tween in either direction as the
 * pointer goes down or up.
 */
#include "foundation/widgets/ScaleButton.h"

#include "engine/core/GameObject.h"

namespace Marivel {

void ScaleButton::Awake() {
  selectable = gameObject()->GetComponentInParent<engine::Selectable>();
  // Tests only the tween, not CanPlay, so a non-interactable control is also sent to its released
  // state.
  if (scaleAnimation != nullptr) {
    scaleAnimation->PlayBackwards();
  }
}

void ScaleButton::OnPointerDown(engine::PointerEventData&) {
  if (CanPlay()) {
    scaleAnimation->PlayForward();
  }
}

void ScaleButton::OnPointerUp(engine::PointerEventData&) {
  if (CanPlay()) {
    scaleAnimation->PlayBackwards();
  }
}

} // namespace Marivel
