/*
 * Mirrors a toggle's state onto two objects. Awake applies the current value once; after that a
 * listener, held only while the component is enabled, applies each change.
 */
#include "foundation/ui/SceneObjectToggle.h"

namespace Common::GUI {

void SceneObjectToggle::Awake() {
  toggle = gameObject()->GetComponent<engine::Toggle>();
  if (toggle) {
    Apply(toggle->IsOn());
  }
}

void SceneObjectToggle::OnEnable() {
  Unsubscribe();
  if (toggle) {
    listener = toggle->OnValueChanged().AddListener([this](bool on) { Apply(on); });
  }
}

void SceneObjectToggle::OnDisable() { Unsubscribe(); }

void SceneObjectToggle::Unsubscribe() {
  if (listener != 0 && toggle) {
    toggle->OnValueChanged().RemoveListener(listener);
  }
  // Zero marks no listener, so a repeated call removes nothing.
  listener = 0;
}

void SceneObjectToggle::Apply(bool on) {
  if (onObject) {
    onObject->SetActive(on);
  }
  if (offObject) {
    offObject->SetActive(!on);
  }
}

} // namespace Common::GUI
