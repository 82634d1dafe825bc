/*
 * Subscribes to the Button on its own object while enabled and, on a click, asks the DialogManager
 * for the cheats popup; without a manager the click does nothing.
 */
#include "menus/cheats/CheatsButton.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "menus/cheats/CheatsDialog.h"

namespace Marivel {

void CheatsButton::Awake() {
  button = gameObject()->GetComponent<engine::Button>();
  // A release build shows no way into the panel.
  gameObject()->SetActive(engine::Application::ShowsDebugPanels());
}

void CheatsButton::OnEnable() {
  // A listener id of 0 means not subscribed, so repeated enabling adds no second handler.
  if (engine::Button* b = button.Get(); b != nullptr && listener == 0) {
    listener = b->OnClick().AddListener([this] { OnClick(); });
  }
}

void CheatsButton::OnDisable() {
  if (engine::Button* b = button.Get(); b != nullptr && listener != 0) {
    b->OnClick().RemoveListener(listener);
  }
  // Reset even when the button is gone, so that the next OnEnable can subscribe again.
  listener = 0;
}

void CheatsButton::OnClick() {
  if (!engine::Application::IsDebugBuild()) {
    engine::Debug::LogWarning("CheatsButton: the cheats panel is for debug builds only");
    return;
  }
  if (const auto dialogs = Common::Container::ContainerManager::Find<DialogManager>()) {
    dialogs->OpenCheatsPopup();
  }
}

} // namespace Marivel
