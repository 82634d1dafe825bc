/*
 * Fills the top strip of a screen from the local player's account. Awake finds the account and
 * hands it to the player bar; later the screen sets its labels and calls ShowCurrencies, which
 * wraps each requested resource in a small model and lets two spawners build the views. Parts that
 * were not assigned are skipped, so a layout may leave some out.
 */
#include "menus/topbar/TopBarView.h"

#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/widgets/CurrencyView.h"
#include "foundation/widgets/EnergyView.h"
#include "progression/account/PlayerAccount.h"
#include "progression/wallet/WalletBalanceView.h"

namespace Marivel::GUI {

namespace {

// Null when no application manager is registered or it yields no account; callers have to check.
std::shared_ptr<PlayerAccount> LocalAccount() {
  const auto app = Common::Container::ContainerManager::Find<Application::ApplicationManager>();
  return app != nullptr ? app->PlayerAccountAs<PlayerAccount>() : nullptr;
}

} // namespace

void TopBarView::Awake() {
  playerAccount = LocalAccount();
  if (BarView* bar = barView.Get(); bar != nullptr && playerAccount != nullptr) {
    bar->Show(playerAccount);
  }
}

void TopBarView::SetSceneName(const std::string& text) {
  if (sceneNameText) {
    sceneNameText->SetText(text);
  }
}

void TopBarView::SetSecondLabel(const std::string& text) {
  if (secondLabelText) {
    secondLabelText->SetText(text);
  }
}

void TopBarView::UpdatePlayerName() {
  if (barView) {
    barView->UpdateName();
  }
}

// Runs after each Spawn, since newly added amounts could otherwise end up behind the button.
void TopBarView::PlusButtonLast(Common::GUI::ViewSpawner* spawner) {
  // The plus button follows the amounts only when it shares their row.
  if (plusButton && spawner != nullptr && plusButton->transform()->ParentTransform() == spawner->transform()) {
    plusButton->gameObject()->SetAsLastSibling();
  }
}

void TopBarView::ShowCurrencies(const std::vector<ResourceType>& types) {
  // Awake may have run before an account was available, so the lookup is tried again here.
  if (playerAccount == nullptr) {
    playerAccount = LocalAccount();
  }
  std::vector<std::shared_ptr<const ICurrencyModel>> currencies;
  std::vector<std::shared_ptr<const IEnergyModel>> energies;
  // Sorts the request into two lists, keeping the order within each: PE, SC, HC gives currencies
  // SC, HC and energies PE.
  for (ResourceType type : types) {
    switch (type) {
    case ResourceType::SC:
    case ResourceType::HC:
    case ResourceType::TC:
    case ResourceType::AC:
    case ResourceType::VC:
    case ResourceType::SO: currencies.push_back(std::make_shared<WalletBalanceView>(playerAccount, type)); break;
    case ResourceType::PE:
      energies.push_back(std::make_shared<WalletEnergyView>(playerAccount, EnergyType::PurpleEnergy));
      break;
    case ResourceType::BE:
      energies.push_back(std::make_shared<WalletEnergyView>(playerAccount, EnergyType::BlueEnergy));
      break;
    default: break;
    }
  }
  if (Common::GUI::ViewSpawner* spawner = currencyViewsSpawner.Get()) {
    spawner->Spawn<std::shared_ptr<const ICurrencyModel>, CurrencyView>(currencies);
    PlusButtonLast(spawner);
  }
  if (Common::GUI::ViewSpawner* spawner = energyViewsSpawner.Get()) {
    spawner->Spawn<std::shared_ptr<const IEnergyModel>, EnergyView>(energies);
    PlusButtonLast(spawner);
  }
  // Drops the listener of an earlier call first, so repeated calls keep a single one on the
  // button.
  Dispose();
  if (plusButton) {
    // The plus button is decoration: its click does nothing.
    plusListener = plusButton->OnClick().AddListener([] {});
  }
}

void TopBarView::Dispose() {
  if (plusButton && plusListener != 0) {
    plusButton->OnClick().RemoveListener(plusListener);
  }
  // Zero marks that nothing is registered, which makes a second Dispose harmless.
  plusListener = 0;
}

} // namespace Marivel::GUI
