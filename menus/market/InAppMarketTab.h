#pragma once

#include "menus/market/MarketTabModel.h"

#include <functional>
#include <memory>

namespace Marivel {

class InAppProductManager;

// The real-money tab: the store's products, asked for on every activation and never cached.
class InAppMarketTab : public MarketTabModel {
public:
  using ProductManagerSource = std::function<std::shared_ptr<InAppProductManager>()>;

  InAppMarketTab() : MarketTabModel(MarketCategory::Currency) {}

  void GetStoreItems(ItemsCallback callback, FailureCallback onFailure) override;

  // Where the run keeps its product manager (the game composition sets it); without one the tab
  // reports a failure.
  static void SetProductManagerSource(ProductManagerSource source);
  static std::shared_ptr<InAppProductManager> ProductManager();
};

} // namespace Marivel
