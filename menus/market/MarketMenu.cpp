/*
 * Runs the market scene around the market popup: it opens the popup, listens to its events and
 * turns them into tutorial progress. Some steps follow directly on the completion of the one
 * before, while others wait for the player to open a tab, buy, close the purchase dialog or go
 * back. Handlers check a life token first, so late events do not reach a destroyed menu.
 */
#include "menus/market/MarketMenu.h"

#include "foundation/application/ISceneLoadingView.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "hud/tutorial/TutorialManager.h"
#include "menus/market/MarketPopup.h"
#include "menus/profile/IChatPanel.h"

namespace Marivel {

using Common::Container::ContainerManager;

void MarketMenu::Awake() {
  if (const auto chat = ContainerManager::Find<MainMenu::IChatPanel>()) {
    chat->Hide();
  }
  tutorials = ContainerManager::Find<Tutorial::TutorialManager>();
  if (const auto dialogs = ContainerManager::Find<DialogManager>()) {
    popup = dialogs->OpenMarketPopup(true);
  }
  if (MarketPopup* market = popup.Get()) {
    const auto watch = life.Watcher();
    purchaseListeners.Add(market->OnActiveTabChangedEvent().Connect([this, watch](MarketCategory category) {
      if (watch.Alive() && category == MarketCategory::Market) OnActiveTabChanged();
    }));
    purchaseListeners.Add(market->OnBuyButtonClickedEvent().Connect([this, watch] {
      if (watch.Alive()) OnBuyButtonClicked();
    }));
    purchaseListeners.Add(market->OnPurchaseDialogClosedEvent().Connect([this, watch] {
      if (watch.Alive()) OnPurchaseDialogClosed();
    }));
    // Kept apart from the purchase listeners, because the back button must still work after those
    // are disconnected.
    backListener = market->OnBackButtonClickedEvent().Connect([this, watch] {
      if (watch.Alive()) OnBackButtonClicked();
    });
  }
  start = StartRoutine(StartAfterDelay());
}

engine::Routine MarketMenu::StartAfterDelay() {
  co_await engine::WaitForSeconds{START_DELAY};
  if (const auto loading = ContainerManager::Find<Application::ISceneLoadingView>()) {
    loading->Hide();
  }
  Show(112);
}

void MarketMenu::Show(int step) {
  // If the step cannot be shown, no listener is connected and the chain stops here.
  if (tutorials == nullptr || !tutorials->ShowTutorial(step)) {
    return;
  }
  const auto watch = life.Watcher();
  tutorialListener = tutorials->TutorialCompleted.Connect([this, watch](int id) {
    if (watch.Alive()) OnTutorialCompleted(id);
  });
}

void MarketMenu::OnTutorialCompleted(int id) {
  // Disconnecting must come before the switch: Show stores a new connection in the same member,
  // and a later disconnect would cut that one.
  tutorialListener.Disconnect();
  // Steps 114, 116 and 119 are missing because the player's actions complete them: opening the
  // Market tab, pressing buy and going back.
  switch (id) {
  case 112: Show(113); break;
  case 113: Show(114); break;
  case 115: Show(116); break;
  case 118: Show(119); break;
  default: break;
  }
}

void MarketMenu::OnActiveTabChanged() {
  if (tutorials != nullptr) {
    tutorials->CompleteTutorial(114, false);
  }
  Show(115);
}

void MarketMenu::OnBuyButtonClicked() {
  if (tutorials != nullptr && tutorials->CompleteTutorial(116, false)) {
    tutorials->CommitTutorials();
  }
}

void MarketMenu::OnPurchaseDialogClosed() {
  // This also drops the tab and buy listeners, so later purchases or tab changes no longer move
  // the tutorial.
  StopListeningToPurchases();
  Show(118);
}

void MarketMenu::StopListeningToPurchases() { purchaseListeners.DisconnectAll(); }

void MarketMenu::OnBackButtonClicked() {
  if (tutorials != nullptr && tutorials->CompleteTutorial(119, false)) {
    tutorials->CommitTutorials();
  }
  Application::Services::ScenesLoader::LoadPreviousScene(0, true);
}

void MarketMenu::OnDestroy() {
  StopRoutine(start);
  tutorialListener.Disconnect();
  StopListeningToPurchases();
  backListener.Disconnect();
  // The popup's own back button closes it as well, hence the check against closing it twice.
  if (MarketPopup* market = popup.Get(); market != nullptr && !market->IsClosed()) {
    market->Close();
  }
}

} // namespace Marivel
