/*
 * Runs the market window: it creates one model and one view per tab, loads the store of the tab
 * that is switched on and lays its offers out as reusable tiles. A tile's buy event leads to Buy,
 * which sends real-money offers to the product manager and other offers to the economy backend.
 * While a backend purchase is pending, a click-preventing popup blocks the screen and doubles as
 * the flag against a second purchase. Success and failure both end that wait before showing their
 * dialog. Asynchronous callbacks check a life token, since their answer may arrive after the popup
 * is gone.
 */
#include "menus/market/MarketPopup.h"

#include "backend/economy/PlayFabEconomyManager.h"
#include "backend/economy/PlayFabHelper.h"
#include "backend/purchases/InAppProductManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/analytics/GameEvents.h"
#include "foundation/analytics/ItemBoughtAnalyticsEvent.h"
#include "foundation/application/ApplicationScenes.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/events/EventHolder.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "foundation/popups/PopupLayout.h"
#include "menus/market/EconomyLayout.h"
#include "menus/market/InAppMarketTab.h"
#include "menus/rewards/ReceivedItemsPopup.h"
#include "progression/account/PlayerAccount.h"
#include "progression/analytics/ResourceRewardedAnalyticsEvent.h"
#include "progression/rewards/ItemsUtil.h"

#include <algorithm>

namespace Marivel {

using Common::Container::ContainerManager;
using Localization::LocalizationManager;

namespace {
// Tiles are 270 by 370, so these steps leave gaps of 20 between columns and 15 between rows. Six
// columns span 5 * 290 + 270 = 1720, which fits the content width of 1800.
constexpr int COLUMNS = 6;
constexpr float COLUMN_STEP = 290.0f;
constexpr float ROW_STEP = 385.0f;
constexpr float FIRST_ROW_Y = 85.0f;

std::shared_ptr<DialogManager> Dialogs() { return ContainerManager::Find<DialogManager>(); }

} // namespace

// Only creates the widgets and stores references to them; texts that depend on the tab, tabs and
// handlers are added by OnInitialize on the opened popup.
void MarketPopup::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* view = root.AddComponent<MarketPopup>();
  PopupLayout::Overlay(root, engine::Color{0.03f, 0.01f, 0.08f, 0.92f});
  engine::GameObject& panel = *PopupLayout::Panel(root, {1860.0f, 1040.0f})->gameObject();
  view->topBar = CurrencyBar::Build(panel, {0.0f, 455.0f}, 1800.0f);
  view->backButton =
      EconomyLayout::Button(panel, "BackButton", {-790.0f, 455.0f}, {200.0f, 84.0f}, "MARKET_BACK_BUTTON", 34.0f);
  view->homeButton =
      EconomyLayout::Button(panel, "HomeButton", {-570.0f, 455.0f}, {200.0f, 84.0f}, "MARKET_HOME_BUTTON", 34.0f);
  engine::GameObject& tabs = *PopupLayout::Rect(panel, "Tabs", {0.0f, 340.0f}, {1800.0f, 90.0f})->gameObject();
  view->tabsContent = &tabs;
  view->tabGroup = tabs.AddComponent<engine::ToggleGroup>();
  view->itemsContent = PopupLayout::Rect(panel, "Items", {0.0f, 0.0f}, {1800.0f, 800.0f})->gameObject();
  view->messageText = PopupLayout::Label(panel, "Message", {0.0f, 0.0f}, {1400.0f, 200.0f}, 40.0f);
  view->loadingIcon = EconomyLayout::Spinner(panel, "LoadingIcon", {0.0f, -40.0f}, 140.0f);
}

// The key joins the dialog path and the class name. Nothing is built here; the lambda does that
// when the registry runs it.
void MarketPopup::RegisterTemplate() {
  engine::TemplateRegistry::Register(std::string(DialogManager::PATH) + "/" +
                                         DialogManager::DialogClassName<MarketPopup>(),
                                     [](engine::GameObject& root) { BuildTemplate(root); });
}

void MarketPopup::OnInitialize() {
  // The tabs follow the order of the enum's entries, minus two categories that get no tab.
  // Currency gets the in-app variant of the model, whose offers come from the product manager's
  // side of the shop.
  for (const auto& entry : Common::EnumNames<MarketCategory>::Entries) {
    const MarketCategory category = entry.value;
    if (category == MarketCategory::Resources || category == MarketCategory::Arena) {
      continue;
    }
    tabModels.push_back(category == MarketCategory::Currency ? std::make_shared<InAppMarketTab>()
                                                             : std::make_shared<MarketTabModel>(category));
  }
  if (CurrencyBar* bar = topBar.Get()) {
    bar->SetTitle(LocalizationManager::GetLocalizedString("MARKET_WINDOWTITLE"));
    bar->ShowCurrencies({ResourceType::HC});
  }
  if (engine::GameObject* tabs = tabsContent.Get()) {
    // Centres the tabs around x 0 at a spacing of 340: three tabs stand at -340, 0 and 340, two at
    // -170 and 170.
    const float first = -0.5f * 340.0f * static_cast<float>(tabModels.size() - 1);
    for (std::size_t i = 0; i < tabModels.size(); ++i) {
      MarketTabView* tab = MarketTabView::Build(*tabs, "MarketTabView_" + std::to_string(i),
                                                {first + 340.0f * static_cast<float>(i), 0.0f}, tabGroup.Get());
      tab->Show(tabModels[i]);
      tabViews.push_back(tab);
    }
  }
  const auto watch = life.Watcher();
  for (const auto& model : tabModels) {
    model->OnIsOnChangedEvent().Add([this, watch](MarketTabModel* changed) {
      if (watch.Alive()) OnTabChanged(changed);
    });
  }
  if (engine::Button* back = backButton.Get()) {
    back->OnClick().AddListener([this, watch] {
      if (!watch.Alive()) return;
      // Listeners are told before the popup closes, so they can still react while it is open.
      onBackButtonClickedEvent.Invoke();
      Close();
    });
  }
  if (engine::Button* home = homeButton.Get()) {
    home->OnClick().AddListener([] {
      const std::string scene(Common::EnumName(Application::ApplicationScenes::MainMenu));
      // Checked before loading, so that a missing main menu scene leaves the player in a working
      // market instead of starting a load.
      if (!engine::SceneManager::HasScene(scene)) {
        engine::Debug::LogWarning("Market: there is no " + scene + " scene yet; the market stays open");
        return;
      }
      Application::Services::ScenesLoader::LoadScene(Application::ApplicationScenes::MainMenu, 0, true, false);
    });
  }
  // Comes last, after the model listeners are connected, so that the change raised by this first
  // toggle reaches OnTabChanged and loads the first store.
  if (!tabViews.empty()) {
    tabViews.front()->SetToggle(true);
  }
}

void MarketPopup::SetHomeButtonActive(bool value) {
  if (engine::Button* home = homeButton.Get()) home->gameObject()->SetActive(value);
}

// Goes through the tab's toggle, so the selection takes the same route as a tap; a category
// without a tab changes nothing.
void MarketPopup::SelectTab(MarketCategory category) {
  for (MarketTabView* tab : tabViews) {
    if (tab->Model() != nullptr && tab->Model()->Category() == category) {
      tab->SetToggle(true);
    }
  }
}

// Until a first tab has become active, the answer falls back to Chests.
MarketCategory MarketPopup::ActiveCategory() const {
  return activeTab != nullptr ? activeTab->Category() : MarketCategory::Chests;
}

std::vector<MarketItemView*> MarketPopup::ItemViews() const {
  std::vector<MarketItemView*> views;
  // The pool may hold more tiles than the current tab uses, so the count stops at `shownItems` and
  // leaves hidden tiles out.
  for (std::size_t i = 0; i < shownItems && i < itemViews.size(); ++i) {
    if (MarketItemView* view = itemViews[i].Get()) views.push_back(view);
  }
  return views;
}

void MarketPopup::OnTabChanged(MarketTabModel* model) {
  onActiveTabChangedEvent.Invoke(model->Category());
  // The event above goes out for each change; loading goes on only for a tab that is switched on
  // and is not active yet, so the tab being left requests nothing.
  if (activeTab.get() == model || !model->IsOn()) {
    return;
  }
  // The event delivers a raw pointer. Finding the model in `tabModels` yields the shared pointer
  // that `activeTab` needs to share ownership.
  const auto found =
      std::find_if(tabModels.begin(), tabModels.end(), [model](const auto& m) { return m.get() == model; });
  if (found == tabModels.end()) {
    return;
  }
  activeTab = *found;
  if (engine::Text* message = messageText.Get()) message->SetText("");
  if (LoadingIcon* icon = loadingIcon.Get()) icon->Animate();
  const auto watch = life.Watcher();
  // Remembers which tab the request was for without keeping it alive. If the player goes from tab
  // A to tab B before A's store arrives, A's answer no longer matches `activeTab` and is dropped,
  // so it cannot overwrite B's tiles.
  std::weak_ptr<MarketTabModel> requested = activeTab;
  activeTab->GetStoreItems(
      [this, watch, requested](const MarketTabModel::Items& items) {
        const auto tab = requested.lock();
        if (watch.Alive() && tab != nullptr && tab == activeTab) ShowItems(tab.get(), items);
      },
      [this, watch, requested](const std::string& error) {
        const auto tab = requested.lock();
        if (!watch.Alive() || tab == nullptr || tab != activeTab) return;
        // The tiles shown before stay; the player can pick the tab again.
        engine::Debug::LogWarning("Market: the " + std::string(Common::EnumName(tab->Category())) +
                                  " store could not be read: " + error);
        if (LoadingIcon* icon = loadingIcon.Get()) icon->StopAnimating();
        if (engine::Text* message = messageText.Get()) {
          message->SetText(LocalizationManager::GetLocalizedString("MARKET_STORE_FAILED_MESSAGE"));
        }
      });
}

void MarketPopup::ShowItems(MarketTabModel* model, const MarketTabModel::Items& items) {
  engine::GameObject* content = itemsContent.Get();
  if (content == nullptr) return;
  // The pool grows to the largest store seen and does not shrink. After a store of 8, one of 5
  // builds nothing and hides tiles 5 to 7.
  while (itemViews.size() < items.size()) {
    MarketItemView* view = MarketItemView::Build(*content, "MarketItemView_" + std::to_string(itemViews.size()));
    itemViews.emplace_back(view);
  }
  const auto watch = life.Watcher();
  for (std::size_t i = 0; i < itemViews.size(); ++i) {
    MarketItemView* view = itemViews[i].Get();
    if (view == nullptr) continue;
    if (i >= items.size()) {
      view->Hide();
      continue;
    }
    // Fills row by row from the left, with the columns centred on x 0. Column 0 is at -725, so
    // item 7 lands in column 1 of row 1, at x -435 and y -300.
    const int column = static_cast<int>(i) % COLUMNS;
    const int row = static_cast<int>(i) / COLUMNS;
    view->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
        {-0.5f * COLUMN_STEP * (COLUMNS - 1) + COLUMN_STEP * static_cast<float>(column),
         FIRST_ROW_Y - ROW_STEP * static_cast<float>(row)});
    // Tiles are reused between tabs, so the earlier handler is removed first; otherwise each
    // showing would add one more call to Buy per click.
    view->OnBuyButtonClickedEvent().Clear();
    view->OnBuyButtonClickedEvent().Add([this, watch](const MarketItemModel& entry) {
      if (watch.Alive()) Buy(entry);
    });
    view->Show(items[i]);
  }
  shownItems = items.size();
  if (LoadingIcon* icon = loadingIcon.Get()) icon->StopAnimating();
  if (engine::Text* message = messageText.Get()) {
    message->SetText(items.empty() ? LocalizationManager::GetLocalizedString("MARKET_STORE_EMPTY_MESSAGE")
                                   : std::string());
  }
  // HC is always listed first, and the tab's own currencies follow without repeats. A model that
  // returns no list leaves HC alone.
  std::vector<ResourceType> currencies{ResourceType::HC};
  if (const auto types = model->GetCurrencies()) {
    for (ResourceType type : *types) {
      if (std::find(currencies.begin(), currencies.end(), type) == currencies.end()) currencies.push_back(type);
    }
  }
  if (CurrencyBar* bar = topBar.Get()) bar->ShowCurrencies(std::move(currencies));
}

// Real-money offers leave early: they raise no buy event and open no click preventer here. For the
// others the event is raised before the price is checked, so listeners also hear of attempts that
// then fail.
void MarketPopup::Buy(const MarketItemModel& entry) {
  if (clickPreventer) {
    return; // one purchase at a time
  }
  if (entry.IsRealMoneyItem) {
    if (const auto manager = InAppMarketTab::ProductManager()) {
      manager->BuyProductID(entry.Id);
    } else {
      engine::Debug::LogWarning("Market: no store to buy " + entry.Id + " from");
    }
    return;
  }
  onBuyButtonClickedEvent.Invoke();
  const Resource* price = entry.PaidPrice();
  const auto account = PlayFabUserManager::Account();
  // The currency is looked up only when there is both a price and an account; if either is missing
  // it stays null and the purchase ends in the failure dialog.
  const CurrencyModel* currency =
      price != nullptr && account != nullptr ? account->GetCurrencyByItemType(price->Type()) : nullptr;
  if (price == nullptr || currency == nullptr) {
    engine::Debug::LogWarning("Market: " + entry.Id + " has no price the player can pay in");
    OnPurchaseFailed(LocalizationManager::GetLocalizedString("MARKET_ITEMS_NO_PRICE_MESSAGE"));
    return;
  }
  // `price` points into the entry's own list, and the entry is only a reference, so the callbacks
  // get copies that last until the backend answers.
  const Resource paid = *price;
  const std::string code(Common::EnumName(currency->ResourceType));
  const auto watch = life.Watcher();
  const MarketItemModel bought = entry;
  // The blocker has to be open before the request goes out: EndWaiting, called from either answer,
  // must find it in order to close it.
  if (const auto dialogs = Dialogs()) {
    clickPreventer = dialogs->OpenClickPreventerPopup();
  }
  if (LoadingIcon* icon = loadingIcon.Get()) icon->Animate();
  PlayFabEconomyManager::PurchaseItem(
      entry.Id, ActiveCategory(), code, paid.Amount(),
      [this, watch, bought, paid](const platform::playfab::PurchaseItemResult& result) {
        if (watch.Alive()) OnPurchased(bought, paid, result);
      },
      [this, watch](const platform::playfab::PlayFabError& error) {
        if (watch.Alive()) OnPurchaseFailed(error.ErrorMessage);
      });
}

// The reward dialog waits for the balance refresh, while the analytics and the BoughtSomething
// event below go out without waiting for it. `price` is the amount charged, not the entry's whole
// price list.
void MarketPopup::OnPurchased(const MarketItemModel& entry, const Resource& price,
                              const platform::playfab::PurchaseItemResult& result) {
  const auto watch = life.Watcher();
  // Used for both outcomes of the refresh, so the player sees the bought items even if the refresh
  // fails. It captures the result by value because it runs after this method may have returned.
  auto show = [this, watch, result] {
    if (!watch.Alive()) return;
    std::vector<RewardData> rewards;
    // Merged instances give one reward line per item id with its count, so three copies of one
    // item appear as a single line of 3.
    for (const auto& [id, count] : PlayFabHelper::MergeItemInstances(result.Items)) {
      std::string name;
      std::string icon;
      ItemsUtil::GetNameAndIconAddressable(id, name, icon);
      rewards.emplace_back(name, icon, static_cast<int>(count));
    }
    // The blocker is closed first, so that it does not stay up together with the reward dialog.
    EndWaiting();
    if (const auto dialogs = Dialogs()) {
      if (ReceivedItemsPopup* popup = dialogs->OpenReceivedItemsPopup("MARKET_ITEMS_PURCHASED_MESSAGE", rewards)) {
        // The purchase counts as finished for listeners only when the player closes this dialog;
        // if it does not open, the event is not raised.
        popup->OnDialogClosedEvent().Add([this, watch] {
          if (watch.Alive()) onPurchaseDialogClosedEvent.Invoke();
        });
      }
    }
  };
  PlayFabUserManager::RefreshInventoryAndCurrencies(show, [show](const platform::playfab::PlayFabError& error) {
    // The purchase went through; the balances catch up at the next refresh.
    engine::Debug::LogWarning("Market: inventory refresh after a purchase failed: " + error.ErrorMessage);
    show();
  });
  // What the player actually paid, in the currency it was paid in.
  const std::string category(Common::EnumName(ActiveCategory()));
  Analytics::ItemBoughtAnalyticsEvent(category, std::string(Common::EnumName(price.Type())), price.Amount(),
                                      entry.DisplayName)
      .Send();
  Analytics::ResourceRewardedAnalyticsEvent(ResourceSource::Market, entry.Id, 1).Send();
  Common::EventsSystem::EventHolder<GameEvents>::Dispatcher().Broadcast(GameEvents::BoughtSomething, entry.Id,
                                                                        price.Amount(), price.Type());
}

// The message, either a localized text from Buy or the backend's own error text, is inserted into
// the localized failure sentence. Buy can also call this before any blocker was opened, which
// EndWaiting tolerates.
void MarketPopup::OnPurchaseFailed(const std::string& message) {
  EndWaiting();
  if (const auto dialogs = Dialogs()) {
    dialogs->OpenWarningPopupView(
        LocalizationManager::GetLocalizedString("MARKET_ITEMS_FAILED_TO_PURCHASE_TITLE"),
        LocalizationManager::GetFormatLocalizedString("MARKET_ITEMS_FAILED_TO_PURCHASE_MESSAGE", {message}), true,
        true);
  }
}

void MarketPopup::EndWaiting() {
  if (LoadingIcon* icon = loadingIcon.Get()) icon->StopAnimating();
  if (ClickPreventerPopup* blocker = clickPreventer.Get()) {
    blocker->Close();
  }
  // Resetting the reference is what lets Buy accept the next purchase. With no blocker open the
  // method only stops the icon, so it may be called at any time.
  clickPreventer = nullptr;
}

void MarketPopup::OnDestroy() {
  // A popup destroyed during a purchase must take its blocker with it, since the callbacks that
  // would close it do nothing once the life token has expired.
  EndWaiting();
  // The model handlers go before the tabs are hidden, so a change raised while hiding can no
  // longer start a store request.
  for (const auto& model : tabModels) {
    model->OnIsOnChangedEvent().Clear();
  }
  for (MarketTabView* tab : tabViews) {
    tab->Hide();
  }
  if (engine::Button* back = backButton.Get()) back->OnClick().RemoveAllListeners();
  if (engine::Button* home = homeButton.Get()) home->OnClick().RemoveAllListeners();
  onBackButtonClickedEvent.Clear();
  onActiveTabChangedEvent.Clear();
  onBuyButtonClickedEvent.Clear();
  onPurchaseDialogClosedEvent.Clear();
}

} // namespace Marivel
