/*
 * Builds and drives the picker for the room's marker family. OnInitialize sets the controls up by
 * role: a public room's master draws at random, a private room's master gets live controls, and
 * other members get a locked view. A choice is written to the room by OnModeSelected and comes
 * back through SelectMode, which shows it. The master's client ends the phase by firing
 * OnModeFinallySelectedEvent, after two timed pauses in a public room or on the continue button in
 * a private one.
 */
#include "multiplayer/room/ModeSelectionPopup.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/random/Random.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/popups/PopupLayout.h"
#include "multiplayer/rooms/MultiplayerLayout.h"
#include "platform/rx/MainThreadScheduler.h"

#include <algorithm>
#include <map>

namespace Marivel {

using platform::rx::MainThreadScheduler;

void ModeSelectionPopup::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* popup = root.AddComponent<ModeSelectionPopup>();
  engine::Image* overlay = PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  popup->overlayButton = overlay->gameObject()->AddComponent<engine::Button>();
  engine::GameObject& body = *PopupLayout::Panel(root, {1100.0f, 700.0f})->gameObject();
  Multiplayer::MultiplayerLayout::Caption(body, "Title", {0.0f, 260.0f}, {900.0f, 90.0f}, 52.0f,
                                          "MODE_SELECTION_TITLE");
  Multiplayer::MultiplayerLayout::Caption(body, "Hint", {0.0f, 180.0f}, {900.0f, 60.0f}, 32.0f, "MODE_SELECTION_HINT");
  popup->qteSelectionView = MainMenu::QTESelectionView::Build(body, "QTESelection");
  engine::Text* caption = nullptr;
  popup->continueButton =
      PopupLayout::ButtonWithCaption(body, "ContinueButton", {0.0f, -250.0f}, {420.0f, 120.0f}, &caption);
  caption->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey("MULTIPLAYER_CONTINUE_BUTTON");
  popup->closeButton = PopupLayout::ButtonWithCaption(body, "CloseButton", {490.0f, 290.0f}, {90.0f, 90.0f}, &caption);
  caption->SetText("X");
}

void ModeSelectionPopup::RegisterTemplate() {
  engine::TemplateRegistry::Register(std::string(DialogManager::PATH) + "/" +
                                         DialogManager::DialogClassName<ModeSelectionPopup>(),
                                     [](engine::GameObject& root) { BuildTemplate(root); });
}

bool ModeSelectionPopup::IsPublic() const { return data.Room != nullptr && data.Room->IsPublicRoom(); }
bool ModeSelectionPopup::IsMaster() const { return data.Room != nullptr && data.Room->IsLocalMaster(); }

void ModeSelectionPopup::OnInitialize() {
  MainMenu::QTESelectionView* view = qteSelectionView.Get();
  const auto offered = [this](QTEType type) {
    return std::find(data.Types.begin(), data.Types.end(), type) != data.Types.end();
  };
  if (view != nullptr) {
    view->SetInteractablePerType({{QTEType::Bubble, offered(QTEType::Bubble)},
                                  {QTEType::Waterfall, offered(QTEType::Waterfall)},
                                  {QTEType::Reflect, offered(QTEType::Reflect)}});
    // Locked for everyone at first; only a private room's master gets the toggles back at the end
    // of this method.
    view->EnableAll(false);
    view->ClearSelection();
  }
  if (engine::Button* button = continueButton.Get()) {
    button->gameObject()->SetActive(false);
  }
  // Only the private room's master closes the picker; everybody else waits for the room.
  if (engine::Button* button = closeButton.Get()) {
    button->gameObject()->SetActive(!IsPublic() && IsMaster());
  }
  if (!IsMaster()) {
    return;
  }
  // The public master draws and stops here, so no button or toggle is ever wired in a public room.
  if (IsPublic()) {
    RandomModeSelection();
    return;
  }
  engine::Ref<ModeSelectionPopup> self(this);
  for (engine::Button* button : {closeButton.Get(), overlayButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().AddListener([self] {
        if (ModeSelectionPopup* popup = self.Get()) {
          popup->CloseForAll();
        }
      });
    }
  }
  if (engine::Button* button = continueButton.Get()) {
    button->OnClick().AddListener([self] {
      if (ModeSelectionPopup* popup = self.Get()) {
        popup->OnContinueButtonClicked();
      }
    });
  }
  if (view != nullptr) {
    // This handler holds a bare this, so OnDestroy has to disconnect it.
    toggleConnection = view->OnQTEModeSelectedEvent.Connect([this](QTEType mode) { OnModeSelected(mode); });
    view->EnableAll(true);
  }
  RefreshContinueButton();
}

// Goes through OnModeSelected like a manual pick, so the drawn family is shown only once the room
// reports it back.
void ModeSelectionPopup::RandomModeSelection() {
  // With nothing offered the draw falls on the first family, for which no song will be found.
  QTEType mode = QTEType::Bubble;
  if (!data.Types.empty()) {
    mode = data.Types[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(data.Types.size())))];
  }
  OnModeSelected(mode);
}

void ModeSelectionPopup::OnModeSelected(QTEType mode) {
  if (data.Room != nullptr) {
    data.Room->SetDanceType(mode);
  }
  selectedMode = mode;
  // Records that a family was chosen on this client, which is what makes the continue button
  // clickable.
  hasLevelSelected = true;
  RefreshContinueButton();
}

void ModeSelectionPopup::RefreshContinueButton() {
  engine::Button* button = continueButton.Get();
  if (button == nullptr || IsPublic() || !IsMaster()) {
    return;
  }
  button->gameObject()->SetActive(true);
  button->SetInteractable(hasLevelSelected);
}

// In a public room the family appears 3 seconds after the report, and the master moves on 2
// seconds later, 5 in total. In a private room only the watching members update their view, as the
// master's own toggle already shows the pick.
void ModeSelectionPopup::SelectMode(QTEType mode) {
  if (IsPublic()) {
    engine::Ref<ModeSelectionPopup> self(this);
    // A newer report restarts the pause, so only the latest family gets shown.
    if (showWait != nullptr) {
      showWait->Dispose();
    }
    showWait = MainThreadScheduler::Schedule(PUBLIC_SHOW_DELAY, [self, mode] {
      ModeSelectionPopup* popup = self.Get();
      if (popup == nullptr) {
        return;
      }
      if (MainMenu::QTESelectionView* view = popup->qteSelectionView.Get()) {
        view->SelectMode(mode);
      }
      // A member that became master after the draw goes on with the family the room shows.
      popup->selectedMode = mode;
      // Mastership is read when the pause ends, not when it starts, so whoever is master by then
      // carries the room on.
      if (!popup->IsMaster()) {
        return;
      }
      popup->continueWait = MainThreadScheduler::Schedule(PUBLIC_CONTINUE_DELAY, [self] {
        if (ModeSelectionPopup* again = self.Get()) {
          again->OnContinueButtonClicked();
        }
      });
    });
    return;
  }
  if (!IsMaster()) {
    if (MainMenu::QTESelectionView* view = qteSelectionView.Get()) {
      view->SelectMode(mode);
    }
  }
}

void ModeSelectionPopup::OnContinueButtonClicked() {
  // The timer or a second click may come once the popup is closed; the event must not fire again
  // then.
  if (IsClosed()) {
    return;
  }
  // Fired before closing, because OnDestroy drops the event's listeners.
  OnModeFinallySelectedEvent.Invoke(selectedMode);
  Close();
}

// Does not close this popup directly: it writes the request to the room, and each client closes
// its dialogs when the change is reported.
void ModeSelectionPopup::CloseForAll() {
  if (data.Room != nullptr) {
    data.Room->SetCloseDialogs();
  }
}

void ModeSelectionPopup::OnDestroy() {
  // Both pauses are cancelled, so neither callback is left waiting for a popup that is gone.
  for (platform::rx::DisposablePtr* wait : {&showWait, &continueWait}) {
    if (*wait != nullptr) {
      (*wait)->Dispose();
      *wait = nullptr;
    }
  }
  for (engine::Button* button : {closeButton.Get(), overlayButton.Get(), continueButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().RemoveAllListeners();
    }
  }
  toggleConnection.Disconnect();
  OnModeFinallySelectedEvent.Clear();
  BaseDialogData::OnDestroy();
}

} // namespace Marivel
