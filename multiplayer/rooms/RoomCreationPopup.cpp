/*
 * Builds the dialog that asks for the kind and name of a new room, and turns a press on its create
 * button into an event. BuildTemplate stores the controls in the component's refs; OnInitialize
 * later fills them from data and attaches the click listeners. The create button leads to
 * OnCreate, which raises OnCreateRoomEvent and then closes, while cancel and the overlay close
 * without an event. OnDestroy removes the click listeners and the subscribers.
 */
#include "multiplayer/rooms/RoomCreationPopup.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/popups/PopupLayout.h"
#include "multiplayer/rooms/MultiplayerLayout.h"
#include "multiplayer/rooms/RoomName.h"

namespace Marivel {

using Localization::LocalizationManager;
using Multiplayer::MultiplayerLayout;

void RoomCreationPopup::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* popup = root.AddComponent<RoomCreationPopup>();
  // The dimmed background gets a button of its own, so a press on it closes the dialog just as
  // cancel does.
  engine::Image* overlay = PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  popup->overlayButton = overlay->gameObject()->AddComponent<engine::Button>();
  engine::GameObject& body = *PopupLayout::Panel(root, {1100.0f, 760.0f})->gameObject();
  popup->titleText = PopupLayout::Label(body, "Title", {0.0f, 290.0f}, {900.0f, 90.0f}, 52.0f);

  // The two kinds of room are exclusive: one of them is always on.
  engine::GameObject* kinds = PopupLayout::Rect(body, "RoomKinds", {0.0f, 150.0f}, {900.0f, 120.0f})->gameObject();
  auto* group = kinds->AddComponent<engine::ToggleGroup>();
  group->SetAllowSwitchOff(false);
  popup->publicToggle = MultiplayerLayout::CaptionToggle(*kinds, "PublicToggle", {-220.0f, 0.0f}, {400.0f, 110.0f},
                                                         "ROOMSELECTION_PUBLIC_ROOM", group);
  popup->privateToggle = MultiplayerLayout::CaptionToggle(*kinds, "PrivateToggle", {220.0f, 0.0f}, {400.0f, 110.0f},
                                                          "ROOMSELECTION_PRIVATE_ROOM", group);

  MultiplayerLayout::Caption(body, "RoomNameLabel", {0.0f, 40.0f}, {860.0f, 60.0f}, 32.0f,
                             "ROOMSELECTION_ROOM_NAME_LABEL");
  auto* fieldImage = PopupLayout::Rect(body, "RoomNameField", {0.0f, -50.0f}, {820.0f, 100.0f})
                         ->gameObject()
                         ->AddComponent<engine::Image>();
  fieldImage->SetSprite("UI/InputField");
  auto* field = fieldImage->gameObject()->AddComponent<engine::InputField>();
  field->SetTargetGraphic(fieldImage);
  field->SetTextComponent(PopupLayout::Label(*fieldImage->gameObject(), "Text", {0.0f, 0.0f}, {780.0f, 90.0f}, 40.0f));
  // What is typed here is shown to other players: it is shown as typed, never as markup.
  field->TextComponent()->SetRichText(false);
  popup->roomNameField = field;

  // Both button calls write their caption into this one pointer, so the cancel caption has to be
  // used before the second call overwrites it.
  engine::Text* caption = nullptr;
  popup->cancelButton =
      PopupLayout::ButtonWithCaption(body, "CancelButton", {-250.0f, -250.0f}, {400.0f, 120.0f}, &caption);
  caption->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey("INPUT_FIELD_POPUP_CANCEL");
  popup->createButton =
      PopupLayout::ButtonWithCaption(body, "CreateButton", {250.0f, -250.0f}, {400.0f, 120.0f}, &caption);
  // This caption is kept in a ref instead of getting a fixed key, because its text depends on the
  // join prices and is set in OnInitialize.
  popup->createButtonText = caption;
}

void RoomCreationPopup::RegisterTemplate() {
  engine::TemplateRegistry::Register(std::string(DialogManager::PATH) + "/" +
                                         DialogManager::DialogClassName<RoomCreationPopup>(),
                                     [](engine::GameObject& root) { BuildTemplate(root); });
}

// Two prices become one format argument such as "A, B"; an empty list passes an empty argument.
std::string RoomCreationPopup::CreateButtonCaption(const std::vector<PlayFabPrice>& prices) {
  std::string joined;
  for (const PlayFabPrice& price : prices) {
    if (!joined.empty()) {
      joined += ", ";
    }
    joined += price.GetAmountAndIconString();
  }
  return LocalizationManager::GetFormatLocalizedString("ROOMSELECTION_CREATEFORMAT", {joined});
}

void RoomCreationPopup::Awake() { BaseDialogData::Awake(); }

// Reads data, which must be filled in before this runs. A control that is missing is skipped and
// the others are still set up.
void RoomCreationPopup::OnInitialize() {
  if (engine::Text* text = titleText.Get()) {
    text->SetText(data.Title);
  }
  if (engine::InputField* field = roomNameField.Get()) {
    // The field shares its limit with RoomName, so typing stops at the same number that
    // IsAcceptable and ForDisplay use.
    field->SetCharacterLimit(Multiplayer::RoomName::MAX_LENGTH);
    field->SetText(data.RoomName);
  }
  if (engine::Text* text = createButtonText.Get()) {
    text->SetText(CreateButtonCaption(data.JoinPrices));
  }
  // The dialog starts on public. Public is turned on before private is turned off, because the
  // group does not allow both to be off.
  if (engine::Toggle* toggle = publicToggle.Get()) {
    toggle->SetIsOn(true);
  }
  if (engine::Toggle* toggle = privateToggle.Get()) {
    toggle->SetIsOn(false);
  }
  // The listeners hold a Ref instead of a bare pointer, so a click that arrives after the popup is
  // gone does nothing.
  engine::Ref<RoomCreationPopup> self(this);
  if (engine::Button* button = createButton.Get()) {
    button->OnClick().AddListener([self] {
      if (RoomCreationPopup* popup = self.Get()) {
        popup->OnCreate();
      }
    });
  }
  for (engine::Button* button : {cancelButton.Get(), overlayButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().AddListener([self] {
        if (RoomCreationPopup* popup = self.Get()) {
          popup->Close();
        }
      });
    }
  }
}

void RoomCreationPopup::OnCreate() {
  // Close at the end of this method makes a second press stop here, so one dialog reports at most
  // one room.
  if (IsClosed()) {
    return;
  }
  // Only the public toggle is read: the group keeps one of the two on, so off means private. A
  // missing toggle also counts as private.
  const bool isPublic = publicToggle.Get() != nullptr && publicToggle.Get()->IsOn();
  const std::string name = roomNameField.Get() != nullptr ? roomNameField.Get()->GetText() : std::string();
  // Subscribers run while the popup is still open, and they get values already read from the
  // controls.
  OnCreateRoomEvent.Invoke(isPublic, name);
  Close();
}

void RoomCreationPopup::OnDestroy() {
  for (engine::Button* button : {createButton.Get(), cancelButton.Get(), overlayButton.Get()}) {
    if (button != nullptr) {
      button->OnClick().RemoveAllListeners();
    }
  }
  OnCreateRoomEvent.Clear();
  BaseDialogData::OnDestroy();
}

} // namespace Marivel
