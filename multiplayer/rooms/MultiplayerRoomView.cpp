/*
 * Builds the card of one room category and fills it from a room model. BuildTemplate creates the
 * child objects and hands them over through SetParts, and the other methods reach them through
 * refs tested for null. Show replaces the toggle listener on each call, and that listener drives
 * the highlight and raises OnToggleOnEvent with the view's target. Hide and OnDestroy take the
 * listener off again.
 */
#include "multiplayer/rooms/MultiplayerRoomView.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "multiplayer/rooms/MultiplayerLayout.h"
#include "progression/account/PlayerAccount.h"

namespace Marivel {

using Common::Container::ContainerManager;
using Localization::LocalizationManager;
using Multiplayer::MultiplayerLayout;

void MultiplayerRoomView::BuildTemplate(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({400.0f, 520.0f});
  auto* back = root.AddComponent<engine::Image>();
  back->SetSprite("Multiplayer/RoomCard");
  auto* toggle = root.AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(back);
  Parts parts;
  parts.toggle = toggle;
  MultiplayerLayout::Picture(root, "Picture", {0.0f, 80.0f}, {300.0f, 260.0f}, "Multiplayer/RoomPicture");
  parts.roomName = PopupLayout::Label(root, "RoomName", {0.0f, -110.0f}, {360.0f, 70.0f}, 40.0f);
  parts.power = PopupLayout::Label(root, "Power", {0.0f, -190.0f}, {360.0f, 60.0f}, 30.0f);
  // The highlight starts switched off, since Show does not set it: only the toggle listener
  // changes it.
  engine::Image* highlight =
      MultiplayerLayout::Picture(root, "Highlight", {0.0f, 0.0f}, {400.0f, 520.0f}, "Multiplayer/RoomCardHighlight");
  highlight->gameObject()->SetActive(false);
  parts.highlight = highlight->gameObject();
  engine::Image* lock = MultiplayerLayout::Picture(root, "Lock", {140.0f, 200.0f}, {100.0f, 100.0f}, "Road/Lock");
  parts.lock = lock->gameObject();
  root.AddComponent<MultiplayerRoomView>()->SetParts(parts);
}

void MultiplayerRoomView::RegisterTemplate() {
  engine::TemplateRegistry::Register(TEMPLATE, [](engine::GameObject& root) { BuildTemplate(root); });
}

void MultiplayerRoomView::SetParts(const Parts& value) {
  toggle = value.toggle;
  highlight = value.highlight;
  lock = value.lock;
  roomName = value.roomName;
  power = value.power;
}

void MultiplayerRoomView::Show(const MultiplayerRoomModel& room) {
  BaseTargetViewer::Show(room);
  // A minimum of 0 picks the text without a number; any other value is formatted into the text.
  // The maximum is not shown, though the lock depends on it.
  if (engine::Text* text = power.Get()) {
    text->SetText(room.MinPowerToEnter != 0
                      ? LocalizationManager::GetFormatLocalizedString("MULTIPLAYER_ROOM_VIEW_POWER_NEEDED",
                                                                      {room.MinPowerToEnter})
                      : LocalizationManager::GetLocalizedString("MULTIPLAYER_ROOM_VIEW_POWER_NONE"));
  }
  if (engine::Text* text = roomName.Get()) {
    text->SetText(room.LocalizedName());
  }
  gameObject()->SetName("MultiplayerRoomView[" + room.RoomName + "]");
  if (engine::Toggle* control = toggle.Get()) {
    // Show can run again on the same card. Without this, one switch of the toggle would raise the
    // event once for every earlier Show.
    control->OnValueChanged().RemoveAllListeners();
    engine::Ref<MultiplayerRoomView> self(this);
    control->OnValueChanged().AddListener([self](bool isOn) {
      MultiplayerRoomView* view = self.Get();
      if (view == nullptr) {
        return;
      }
      if (engine::GameObject* marker = view->highlight.Get()) {
        marker->SetActive(isOn);
      }
      // Turning off only hides the highlight, so subscribers hear of the room that was chosen and
      // not of the one that was left.
      if (isOn) {
        view->OnToggleOnEvent.Invoke(view->target);
      }
    });
  }
  // Without a manager or an account the power stays 0, which locks any room with a minimum above
  // 0. The power is read only here, so a later team change needs another Show.
  int teamPower = 0;
  if (const auto app = ContainerManager::Find<Application::ApplicationManager>()) {
    if (const auto account = app->PlayerAccountAs<PlayerAccount>()) {
      teamPower = account->GetPowerOfCurrentCharacters();
    }
  }
  if (engine::GameObject* marker = lock.Get()) {
    // Both ends belong to the range: with 100 to 200, a power of 100 or 200 shows no lock, while
    // 99 or 201 does.
    marker->SetActive(!(room.MinPowerToEnter <= teamPower && teamPower <= room.MaxPowerToEnter));
  }
}

void MultiplayerRoomView::Hide() {
  if (engine::Toggle* control = toggle.Get()) {
    control->OnValueChanged().RemoveAllListeners();
  }
  BaseTargetViewer::Hide();
}

void MultiplayerRoomView::OnDestroy() {
  if (engine::Toggle* control = toggle.Get()) {
    control->OnValueChanged().RemoveAllListeners();
  }
  // Subscribers go only here. Hide keeps them, so a card that is hidden and shown again still
  // reports.
  OnToggleOnEvent.Clear();
  BaseTargetViewer::OnDestroy();
}

} // namespace Marivel
