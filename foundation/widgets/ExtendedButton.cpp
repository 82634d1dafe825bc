/*
 * Drives a button, its label and its selection background together, passing over any of the three
 * that is missing.
 */
#include "foundation/widgets/ExtendedButton.h"

#include "engine/core/GameObject.h"
#include "foundation/helpers/BehaviourExtensions.h"

namespace Marivel::Scripts::GUI {

using Common::Extensions::BehaviourExtensions;

void ExtendedButton::SetText(const std::string& value) {
  if (BehaviourExtensions::Check(*this, "text", static_cast<bool>(text))) {
    text->SetText(value);
  }
}

void ExtendedButton::SetInteractable(bool value) {
  if (BehaviourExtensions::Check(*this, "button", static_cast<bool>(button))) {
    button->SetInteractable(value);
  }
  if (BehaviourExtensions::Check(*this, "text", static_cast<bool>(text))) {
    // The colour follows the flag passed in, not the state read back from the button.
    text->SetColor(value ? activeColor : inactiveColor);
  }
}

// The background is optional, so its absence is skipped without going through Check.
void ExtendedButton::ShowSelectBg(bool value) {
  if (selectBg) {
    selectBg->gameObject()->SetActive(value);
  }
}

} // namespace Marivel::Scripts::GUI
