/*
 * Turns the product manager's list into market entries, preferring the item catalog's texts over
 * the store's own. The manager comes from a replaceable source function that is called anew on
 * each request, so a changed source takes effect on the next one.
 */
#include "menus/market/InAppMarketTab.h"

#include "backend/purchases/InAppProductManager.h"
#include "engine/core/StaticResets.h"
#include "progression/catalog/IInventoryItem.h"
#include "progression/catalog/ItemsCatalog.h"

namespace Marivel {

namespace {
InAppMarketTab::ProductManagerSource& Source() {
  static InAppMarketTab::ProductManagerSource source;
  // A static initializer runs once, so the reset is registered on first use and not again on later
  // calls.
  static const bool registered = engine::StaticResets::Register("InAppMarketTab.Source", [] { source = nullptr; });
  (void)registered;
  return source;
}
} // namespace

void InAppMarketTab::SetProductManagerSource(ProductManagerSource source) { Source() = std::move(source); }

std::shared_ptr<InAppProductManager> InAppMarketTab::ProductManager() { return Source() ? Source()() : nullptr; }

void InAppMarketTab::GetStoreItems(ItemsCallback callback, FailureCallback onFailure) {
  const auto manager = ProductManager();
  if (manager == nullptr) {
    if (onFailure) {
      onFailure("the store is not available");
    }
    return;
  }
  // The callback is captured by copy and `this` is not captured, so the handler can outlive both
  // this call and the tab.
  manager->GetProducts([callback](const InAppProductManager::Products& products) {
    Items entries;
    for (const InAppProduct& product : products) {
      MarketItemModel entry;
      entry.Id = product.Id;
      entry.IconAddressable = product.IconAddressable;
      entry.IsRealMoneyItem = true;
      entry.StorePrice = product.GetPriceString();
      const auto item = ItemsCatalog::GetItemById(product.Id);
      entry.SetDisplayName(item != nullptr ? item->LocalizedDisplayName() : product.DisplayName);
      entry.SetDescription(item != nullptr ? item->GetContentAsString() : product.Description);
      entries.push_back(std::move(entry));
    }
    // An empty product list still reaches the callback, as an empty result.
    if (callback) {
      callback(entries);
    }
  });
}

} // namespace Marivel
