/*
 * Turns a click on its button into a return to the main menu, and listens to that button only
 * while the component is enabled.
 */
#include "menus/topbar/HomeButton.h"

#include "engine/core/GameObject.h"
#include "foundation/application/services/ScenesLoader.h"

namespace Marivel::GUI {

void HomeButton::Awake() {
  if (!button) {
    button = gameObject()->GetComponent<engine::Button>();
  }
}

void HomeButton::OnEnable() {
  // A non-zero id means already subscribed, so one click never loads the scene twice.
  if (button && listener == 0) {
    listener = button->OnClick().AddListener([this] { OnClicked(); });
  }
}

void HomeButton::OnDisable() {
  if (button && listener != 0) {
    button->OnClick().RemoveListener(listener);
  }
  listener = 0;
}

void HomeButton::OnClicked() {
  HomeButtonClicked.Invoke();
  Application::Services::ScenesLoader::LoadScene(Application::ApplicationScenes::MainMenu, 0, true, false);
}

} // namespace Marivel::GUI
