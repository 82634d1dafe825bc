#pragma once

#include "backend/economy/MarketCategory.h"
#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/common/Event.h"
#include "foundation/dialogs/BaseDialog.h"
#include "foundation/widgets/LoadingIcon.h"
#include "menus/market/CurrencyBar.h"
#include "menus/market/MarketItemView.h"
#include "menus/market/MarketTabModel.h"
#include "menus/market/MarketTabView.h"
#include "platform/playfab/client/EconomyModels.h"

#include <memory>
#include <vector>

namespace Marivel {

class ClickPreventerPopup;

// The market: one tab per store (Chests, Currency for real money, Market, Diror Udezez, Social
// hub), each store read once per dialog and its offers shown as tiles. A game-currency purchase
// goes to the backend, which alone decides whether the player can pay; afterwards inventory and
// currencies are read again and the received-items popup lists what was granted. The input
// blocker covers the screen from the purchase until its answer, whatever the answer.
class MarketPopup : public BaseDialog {
public:
  static void RegisterTemplate();

  Common::Event<>& OnBackButtonClickedEvent() { return onBackButtonClickedEvent; }
  Common::Event<MarketCategory>& OnActiveTabChangedEvent() { return onActiveTabChangedEvent; }
  Common::Event<>& OnBuyButtonClickedEvent() { return onBuyButtonClickedEvent; }
  Common::Event<>& OnPurchaseDialogClosedEvent() { return onPurchaseDialogClosedEvent; }

  void SetHomeButtonActive(bool value);
  // Turns the tab of that category on (the player's tap on it).
  void SelectTab(MarketCategory category);
  void Buy(const MarketItemModel& entry);

  const std::vector<MarketTabView*>& TabViews() const { return tabViews; }
  // The tiles in use, in offer order.
  std::vector<MarketItemView*> ItemViews() const;
  MarketCategory ActiveCategory() const;
  const CurrencyBar* TopBar() const { return topBar.Get(); }
  engine::Button* BackButton() const { return backButton.Get(); }
  engine::Button* HomeButton() const { return homeButton.Get(); }

protected:
  void OnInitialize() override;
  void OnDestroy() override;

private:
  static void BuildTemplate(engine::GameObject& root);
  void OnTabChanged(MarketTabModel* model);
  void ShowItems(MarketTabModel* model, const MarketTabModel::Items& items);
  void OnPurchased(const MarketItemModel& entry, const Resource& price,
                   const platform::playfab::PurchaseItemResult& result);
  void OnPurchaseFailed(const std::string& message);
  void EndWaiting();

  std::vector<std::shared_ptr<MarketTabModel>> tabModels;
  std::vector<MarketTabView*> tabViews;
  std::vector<engine::Ref<MarketItemView>> itemViews;
  std::size_t shownItems = 0;
  std::shared_ptr<MarketTabModel> activeTab;
  engine::Ref<engine::GameObject> itemsContent;
  engine::Ref<engine::GameObject> tabsContent;
  engine::Ref<engine::ToggleGroup> tabGroup;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Button> homeButton;
  engine::Ref<CurrencyBar> topBar;
  engine::Ref<LoadingIcon> loadingIcon;
  engine::Ref<engine::Text> messageText;
  engine::Ref<ClickPreventerPopup> clickPreventer;
  engine::LifeToken life;
  Common::Event<> onBackButtonClickedEvent;
  Common::Event<MarketCategory> onActiveTabChangedEvent;
  Common::Event<> onBuyButtonClickedEvent;
  Common::Event<> onPurchaseDialogClosedEvent;
};

} // namespace Marivel
