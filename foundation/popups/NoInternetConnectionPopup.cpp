/*
 * Offers a way back after the connection is lost. OnInitialize subscribes to reachability changes
 * and wires the buttons, and RefreshReconnect keeps Reconnect enabled only while the internet is
 * reachable. Pressing it replays the actions gathered through AddOnCloseAction and then closes the
 * popup. OnDestroy undoes the subscription and the reconnect listener.
 */
#include "foundation/popups/NoInternetConnectionPopup.h"

#include "engine/platform/Application.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/popups/PopupReachability.h"

namespace Marivel {

using Localization::LocalizationManager;

void NoInternetConnectionPopup::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* view = root.AddComponent<NoInternetConnectionPopup>();
  engine::Image* dim = PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.7f});
  view->overlayButton = dim->gameObject()->AddComponent<engine::Button>();
  engine::GameObject& panel = *PopupLayout::Panel(root, {900.0f, 520.0f})->gameObject();
  PopupLayout::Label(panel, "Title", {0.0f, 190.0f}, {820.0f, 80.0f}, 54.0f)
      ->SetText(LocalizationManager::GetLocalizedString("NO_INTERNET_POPUP_TITLE"));
  PopupLayout::Label(panel, "Message", {0.0f, 30.0f}, {820.0f, 220.0f}, 40.0f)
      ->SetText(LocalizationManager::GetLocalizedString("NO_INTERNET_POPUP_MESSAGE"));
  engine::Text* quitCaption = nullptr;
  engine::Text* reconnectCaption = nullptr;
  view->quitButton =
      PopupLayout::ButtonWithCaption(panel, "QuitButton", {-205.0f, -180.0f}, {380.0f, 110.0f}, &quitCaption);
  view->reconnectButton =
      PopupLayout::ButtonWithCaption(panel, "ReconnectButton", {205.0f, -180.0f}, {380.0f, 110.0f}, &reconnectCaption);
  // The captions can be used without a null check because ButtonWithCaption always fills in the
  // label when it is given a place to put it.
  quitCaption->SetText(LocalizationManager::GetLocalizedString("NO_INTERNET_POPUP_QUIT"));
  reconnectCaption->SetText(LocalizationManager::GetLocalizedString("NO_INTERNET_POPUP_RECONNECT"));
}

void NoInternetConnectionPopup::OnInitialize() {
  // The handler captures this, so the connection is kept in a member and OnDestroy can disconnect
  // it before the popup goes away.
  reachability = PopupReachability::OnReachabilityChangeEvent().Connect([this] { RefreshReconnect(); });
  if (reconnectButton) {
    reconnectListener = reconnectButton->OnClick().AddListener([this] { Reconnect(); });
  }
  // Read the connection now: when it is already back, Reconnect must not wait for a change.
  RefreshReconnect();
  if (quitButton) {
    // Clearing the listeners first leaves quitting as the button's single handler, even if another
    // was attached earlier.
    quitButton->OnClick().RemoveAllListeners();
    quitButton->OnClick().AddListener([] { engine::Application::Quit(); });
  }
}

void NoInternetConnectionPopup::RefreshReconnect() {
  if (reconnectButton) {
    reconnectButton->SetInteractable(PopupReachability::IsInternetReachable());
  }
}

void NoInternetConnectionPopup::Reconnect() {
  // Works on a copy because an action may call AddOnCloseAction, and growing the vector would
  // invalidate the iterators. With A, B and C queued, the calls run C, B, A; empty ones are
  // skipped.
  std::vector<Action> queued = actions;
  for (auto it = queued.rbegin(); it != queued.rend(); ++it) {
    if (*it) {
      (*it)();
    }
  }
  Close();
}

void NoInternetConnectionPopup::OnDestroy() {
  reachability.Disconnect();
  if (reconnectButton) {
    reconnectButton->OnClick().RemoveListener(reconnectListener);
  }
}

} // namespace Marivel
