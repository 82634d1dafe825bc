#pragma once

#include "backend/economy/MarketCategory.h"
#include "foundation/common/Event.h"
#include "menus/market/MarketItemModel.h"
#include "platform/playfab/client/EconomyModels.h"
#include "progression/common/ResourceType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Marivel {

class PlayerAccount;

// One tab of the market: its category (also the backend store it sells from), its toggle state
// and, once read, the store's offers, kept for the life of the market dialog.
class MarketTabModel : public std::enable_shared_from_this<MarketTabModel> {
public:
  using Items = std::vector<MarketItemModel>;
  using ItemsCallback = std::function<void(const Items&)>;
  using FailureCallback = std::function<void(const std::string& error)>;

  explicit MarketTabModel(MarketCategory category);
  virtual ~MarketTabModel() = default;

  // Raised by every SetIsOn, also when the value stays the same.
  Common::Event<MarketTabModel*>& OnIsOnChangedEvent() { return onIsOnChangedEvent; }
  bool IsOn() const { return isOn; }
  void SetIsOn(bool value);
  const std::string& Name() const { return name; }
  MarketCategory Category() const { return category; }
  const std::optional<Items>& ItemModels() const { return itemModels; }

  // The cached offers at once; otherwise the store is read once and kept. A failed read runs
  // `onFailure` with the backend's message and keeps nothing.
  virtual void GetStoreItems(ItemsCallback callback, FailureCallback onFailure);
  // The distinct price types of the loaded offers in order of first appearance; none before.
  std::optional<std::vector<ResourceType>> GetCurrencies() const;

  // The offers of a store listing: names, icons and descriptions from the catalog, price types
  // from the account's currencies and energies (codes compared ignoring case). A price whose code
  // names none of them is left out (logged); an item the catalog does not know keeps its id.
  static Items EntriesOf(const platform::playfab::GetStoreItemsResult& store, PlayerAccount* account);

protected:
  std::optional<Items> itemModels;

private:
  MarketCategory category;
  std::string name;
  bool isOn = false;
  Common::Event<MarketTabModel*> onIsOnChangedEvent;
};

} // namespace Marivel
