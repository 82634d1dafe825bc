/*
 * Shows one push message with a yes and a no button over a dimmed screen. BuildTemplate creates
 * the scene objects and stores references to them; OnInitialize then fills in the texts and wires
 * both buttons and the overlay, each of which ends in Close. The listener ids are kept so that
 * Unwire can remove exactly these handlers, before wiring again and on destruction.
 */
#include "menus/notifications/ReceivedNotificationPopup.h"

#include "engine/core/Invoke.h"
#include "foundation/popups/PopupLayout.h"

namespace Marivel {

void ReceivedNotificationPopup::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* view = root.AddComponent<ReceivedNotificationPopup>();
  engine::Image* dim = PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  view->overlay = dim->gameObject()->AddComponent<engine::Button>();
  engine::GameObject& panel = *PopupLayout::Panel(root, {900.0f, 520.0f})->gameObject();
  view->titleLabel = PopupLayout::Label(panel, "Title", {0.0f, 190.0f}, {820.0f, 80.0f}, 54.0f);
  view->messageLabel = PopupLayout::Label(panel, "Message", {0.0f, 30.0f}, {820.0f, 220.0f}, 40.0f);
  engine::Text* noCaption = nullptr;
  engine::Text* yesCaption = nullptr;
  view->noButton = PopupLayout::ButtonWithCaption(panel, "NoButton", {-210.0f, -180.0f}, {360.0f, 110.0f}, &noCaption);
  view->yesButton =
      PopupLayout::ButtonWithCaption(panel, "YesButton", {210.0f, -180.0f}, {360.0f, 110.0f}, &yesCaption);
  view->yesButtonLabel = yesCaption;
  view->noButtonLabel = noCaption;
}

void ReceivedNotificationPopup::OnInitialize() {
  const auto& notification = data;
  // The button handlers below use the message without a null check; they rely on this return,
  // which leaves before anything is wired.
  if (notification == nullptr) {
    engine::Debug::LogError("ReceivedNotificationPopup opened without a message; it closes");
    Close();
    return;
  }
  // The captions are the message's own, empty ones included: the popup adds no defaults.
  if (titleLabel) titleLabel->SetText(notification->NotificationTitle());
  if (messageLabel) messageLabel->SetText(notification->NotificationMessage());
  if (yesButtonLabel) yesButtonLabel->SetText(notification->YesText());
  if (noButtonLabel) noButtonLabel->SetText(notification->NoText());
  // If the popup is initialized again, the old handlers must go first, or one tap would run the
  // message's action twice.
  Unwire();
  if (yesButton) {
    yesListener = yesButton->OnClick().AddListener([this] {
      // The copied pointer keeps the message alive until its action has finished, even if the
      // popup's data is replaced meanwhile.
      auto message = data;
      engine::SafeInvoke("notification yes action", [&] { message->YesAction(); });
      Close();
    });
  }
  if (noButton) {
    noListener = noButton->OnClick().AddListener([this] {
      auto message = data;
      engine::SafeInvoke("notification no action", [&] { message->NoAction(); });
      Close();
    });
  }
  if (overlay) {
    overlayListener = overlay->OnClick().AddListener([this] { Close(); });
  }
}

void ReceivedNotificationPopup::Unwire() {
  // An id of -1 means no listener. Setting all three back to -1 makes a second Unwire do nothing.
  if (yesButton && yesListener >= 0) yesButton->OnClick().RemoveListener(yesListener);
  if (noButton && noListener >= 0) noButton->OnClick().RemoveListener(noListener);
  if (overlay && overlayListener >= 0) overlay->OnClick().RemoveListener(overlayListener);
  yesListener = noListener = overlayListener = -1;
}

// The handlers capture this, so none may outlive the popup.
void ReceivedNotificationPopup::OnDestroy() { Unwire(); }

} // namespace Marivel
