/*
 * Turns a button press into a request to DialogManager, looked up at the time of the press.
 */
#include "menus/settings/SettingsButton.h"

#include "engine/core/GameObject.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "menus/settings/SettingsDialog.h"

namespace Marivel::GUI {

void SettingsButton::Awake() {
  // A button given through SetButton before Awake is kept; otherwise the one on the same object is
  // used.
  if (!button) {
    button = gameObject()->GetComponent<engine::Button>();
  }
  if (button) {
    listener = button->OnClick().AddListener([] {
      if (const auto dialogs = Common::Container::ContainerManager::Find<DialogManager>()) {
        dialogs->OpenSettingsDialog();
      }
    });
  }
}

void SettingsButton::OnDestroy() {
  if (button) {
    button->OnClick().RemoveListener(listener);
  }
}

} // namespace Marivel::GUI
