/*
 * Builds and runs a dialog with two choices and a close button. BuildTemplate lays out the object
 * tree and stores the controls in the component, RegisterTemplate publishes that builder under the
 * dialog's path, Awake wires the clicks, and OnInitialize fills in the texts that depend on the
 * dialog's data. Both choices go through Choose, which raises the matching event and then closes;
 * the close button raises neither event.
 */
#include "multiplayer/rooms/MultiplayerChoicePopup.h"

#include "engine/core/TemplateRegistry.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/popups/PopupLayout.h"
#include "multiplayer/rooms/MultiplayerLayout.h"

namespace Marivel {

using Localization::LocalizationManager;

void MultiplayerChoicePopup::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* popup = root.AddComponent<MultiplayerChoicePopup>();
  PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  engine::GameObject& body = *PopupLayout::Panel(root, {1000.0f, 560.0f})->gameObject();
  popup->titleText = PopupLayout::Label(body, "Title", {0.0f, 190.0f}, {820.0f, 90.0f}, 52.0f);
  Multiplayer::MultiplayerLayout::Caption(body, "Question", {0.0f, 80.0f}, {860.0f, 70.0f}, 34.0f,
                                          "ROOMSELECTION_CHOICE_MESSAGE");
  engine::Text* caption = nullptr;
  // The shared caption pointer is overwritten by each button call, so a caption must be used or
  // stored before the next button is built. Offsets of -230 and 230 with widths of 400 leave a gap
  // of 60 between the two choices.
  popup->createButton =
      PopupLayout::ButtonWithCaption(body, "CreateButton", {-230.0f, -120.0f}, {400.0f, 120.0f}, &caption);
  caption->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey("ROOMSELECTION_CREATE_BUTTON");
  popup->joinButton = PopupLayout::ButtonWithCaption(body, "JoinButton", {230.0f, -120.0f}, {400.0f, 120.0f}, &caption);
  // This caption is kept instead of getting a fixed key, because its text contains the price and
  // can be set only when the data is there.
  popup->joinButtonText = caption;
  popup->closeButton = PopupLayout::ButtonWithCaption(body, "CloseButton", {440.0f, 220.0f}, {90.0f, 90.0f}, &caption);
  caption->SetText("X");
}

void MultiplayerChoicePopup::RegisterTemplate() {
  engine::TemplateRegistry::Register(std::string(DialogManager::PATH) + "/" +
                                         DialogManager::DialogClassName<MultiplayerChoicePopup>(),
                                     [](engine::GameObject& root) { BuildTemplate(root); });
}

void MultiplayerChoicePopup::Awake() {
  BaseDialogData::Awake();
  // The click handlers hold a Ref and resolve it on each click, so a click after the popup is gone
  // does nothing.
  engine::Ref<MultiplayerChoicePopup> self(this);
  if (engine::Button* button = createButton.Get()) {
    button->OnClick().AddListener([self] {
      if (MultiplayerChoicePopup* popup = self.Get()) {
        popup->Choose(popup->OnCreateRoomEvent);
      }
    });
  }
  if (engine::Button* button = joinButton.Get()) {
    button->OnClick().AddListener([self] {
      if (MultiplayerChoicePopup* popup = self.Get()) {
        popup->Choose(popup->OnJoinRoomEvent);
      }
    });
  }
  if (engine::Button* button = closeButton.Get()) {
    button->OnClick().AddListener([self] {
      if (MultiplayerChoicePopup* popup = self.Get()) {
        popup->Close();
      }
    });
  }
}

void MultiplayerChoicePopup::OnInitialize() {
  if (engine::Text* text = titleText.Get()) {
    text->SetText(data.title);
  }
  if (engine::Text* text = joinButtonText.Get()) {
    text->SetText(LocalizationManager::GetFormatLocalizedString("ROOMSELECTION_JOINFORMAT", {data.price}));
  }
}

void MultiplayerChoicePopup::Choose(const Common::Event<>& chosen) {
  // A second click in the closing frame reports nothing again.
  if (IsClosed()) {
    return;
  }
  // Listeners run before the popup closes, so they are called while it is still open. A listener
  // may open the next dialog from here.
  chosen.Invoke();
  Close();
}

void MultiplayerChoicePopup::OnDestroy() {
  for (engine::Button* button : {createButton.Get(), joinButton.Get(), closeButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().RemoveAllListeners();
    }
  }
  // The popup owns both events, so it drops their listeners together with the button handlers.
  OnCreateRoomEvent.Clear();
  OnJoinRoomEvent.Clear();
  BaseDialogData::OnDestroy();
}

} // namespace Marivel
