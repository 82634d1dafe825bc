/*
 * Passes a pointer click on to the listeners while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
  if (IsInteractable()) {
    onClick.Invoke();
  }
}

} // namespace engine
