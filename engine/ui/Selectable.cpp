/*
 * Turns pointer events into pressed and highlighted flags; a press counts only if the control is
 * interactable at that moment, while hovering is recorded regardless.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) { pressed = IsInteractable(); }
void Selectable::OnPointerUp(PointerEventData& /*eventData*/) { pressed = false; }
void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) { highlighted = true; }
void Selectable::OnPointerExit(PointerEventData& /*eventData*/) { highlighted = false; }

// Clearing both keeps old flags from showing when the control is enabled again.
void Selectable::OnDisable() {
  pressed = false;
  highlighted = false;
}

} // namespace engine
