/*
 * Builds the pause dialog in code and turns clicks on its three buttons into events. BuildTemplate
 * creates the objects and stores the buttons on the view; OnInitialize then locks or unlocks two
 * of them and binds the clicks, so it relies on the template being built. A click passes through
 * Raise, which invokes the matching event and closes the dialog. OnDestroy drops subscribers and
 * click listeners.
 */
#include "hud/pause/PauseMenuPopup.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "hud/tutorial/TutorialManager.h"

#include <string>

namespace Marivel {

using Common::Container::ContainerManager;
using Localization::LocalizationManager;

namespace {

// The caption comes back through an out parameter and is localized once, while the template is
// built.
engine::Button* MenuButton(engine::GameObject& panel, const std::string& name, float y, const char* key) {
  engine::Text* caption = nullptr;
  engine::Button* button = PopupLayout::ButtonWithCaption(panel, name, {0.0f, y}, {520.0f, 110.0f}, &caption);
  if (caption != nullptr) {
    caption->SetText(LocalizationManager::GetLocalizedString(key));
  }
  return button;
}

} // namespace

void PauseMenuPopup::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* view = root.AddComponent<PauseMenuPopup>();
  PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  engine::GameObject& panel = *PopupLayout::Panel(root, {720.0f, 640.0f})->gameObject();
  if (auto* image = panel.GetComponent<engine::Image>()) {
    image->SetSprite("HUD/PausePanel");
  }
  engine::Text* title = PopupLayout::Label(panel, "Title", {0.0f, 220.0f}, {620.0f, 100.0f}, 64.0f);
  title->SetText(LocalizationManager::GetLocalizedString("PAUSE_MENU_TITLE"));
  // The centres are 140 apart and the buttons 110 high, which leaves gaps of 30.
  view->resumeButton = MenuButton(panel, "ResumeButton", 70.0f, "PAUSE_MENU_RESUME");
  view->restartButton = MenuButton(panel, "RestartButton", -70.0f, "PAUSE_MENU_RESTART");
  view->exitButton = MenuButton(panel, "ExitButton", -210.0f, "PAUSE_MENU_EXIT");
}

void PauseMenuPopup::RegisterTemplate() {
  engine::TemplateRegistry::Register(std::string(DialogManager::PATH) + "/" +
                                         DialogManager::DialogClassName<PauseMenuPopup>(),
                                     [](engine::GameObject& root) { BuildTemplate(root); });
}

bool PauseMenuPopup::IsNotBlockedByTutorial() {
  if (!Tutorial::TutorialManager::TutorialEnabled()) {
    return true;
  }
  const auto tutorials = ContainerManager::Find<Tutorial::TutorialManager>();
  // Without a manager no step could ever be completed, so the buttons stay usable instead of
  // locked.
  if (tutorials == nullptr) {
    return true;
  }
  for (int id : {23, 60, 137, 59}) {
    if (!tutorials->IsCompleted(id)) {
      return false;
    }
  }
  return true;
}

void PauseMenuPopup::OnInitialize() {
  // Read once, so a step completed while the dialog is open doesn't unlock its buttons. Resume is
  // left out and stays usable.
  const bool unlocked = IsNotBlockedByTutorial();
  if (engine::Button* button = restartButton.Get()) {
    button->SetInteractable(unlocked);
  }
  if (engine::Button* button = exitButton.Get()) {
    button->SetInteractable(unlocked);
  }
  // The listeners hold a Ref and not `this`, so a click that arrives after the popup is gone does
  // nothing.
  engine::Ref<PauseMenuPopup> self(this);
  // The event is passed as a member pointer and looked up on the live popup at click time, so one
  // lambda serves all three buttons.
  auto bind = [self](engine::Button* button, Common::Event<> PauseMenuPopup::*event) {
    if (button == nullptr) {
      return;
    }
    button->OnClick().AddListener([self, event] {
      if (PauseMenuPopup* popup = self.Get()) {
        popup->Raise(popup->*event);
      }
    });
  };
  bind(resumeButton.Get(), &PauseMenuPopup::onUnpause);
  bind(restartButton.Get(), &PauseMenuPopup::onRestart);
  bind(exitButton.Get(), &PauseMenuPopup::onQuit);
}

// A click after closing is dropped, so a quick second tap can't raise another event.
void PauseMenuPopup::Raise(Common::Event<>& event) {
  if (IsClosed()) {
    return;
  }
  event.Invoke();
  // The action may have closed every dialog already.
  if (!IsClosed()) {
    Close();
  }
}

void PauseMenuPopup::OnDestroy() {
  onUnpause.Clear();
  onRestart.Clear();
  onQuit.Clear();
  for (const auto& button : {resumeButton, restartButton, exitButton}) {
    if (engine::Button* b = button.Get()) {
      b->OnClick().RemoveAllListeners();
    }
  }
}

} // namespace Marivel
