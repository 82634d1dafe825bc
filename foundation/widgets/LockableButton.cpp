/*
 * Switches a button between its locked and unlocked looks, and turns a touch on the lock into a
 * level hint.
 */
#include "foundation/widgets/LockableButton.h"

#include "foundation/helpers/BehaviourExtensions.h"

namespace Marivel::GUI {

using Common::Extensions::BehaviourExtensions;

void LockableButton::Awake() {
  BaseTargetViewer<int>::Awake();
  ShowSelectBg(false);
  if (lockButton) {
    // The handle is kept so that OnDestroy can remove this listener, which captures this.
    lockListener = lockButton->OnClick().AddListener([this] { OnLockButtonClick(); });
  }
}

void LockableButton::OnDestroy() {
  BaseTargetViewer<int>::OnDestroy();
  if (lockButton) {
    lockButton->OnClick().RemoveListener(lockListener);
  }
}

void LockableButton::SetInteractable(bool value) {
  if (button) {
    button->SetInteractable(value);
  }
  if (lockButton) {
    lockButton->gameObject()->SetActive(!value);
  }
  if (unlockedObject) {
    unlockedObject->SetActive(value);
  }
  if (text) {
    // Only the alpha changes, so the label keeps its own hue; the default colours give 1 when
    // unlocked and 0.5 when locked.
    engine::Color color = text->GetColor();
    color.a = value ? activeColor.a : inactiveColor.a;
    text->SetColor(color);
  }
}

void LockableButton::OnLockButtonClick() {
  if (BehaviourExtensions::Check(*this, "levelRequiredView", static_cast<bool>(levelRequiredView))) {
    levelRequiredView->Show(Target());
  }
}

} // namespace Marivel::GUI
