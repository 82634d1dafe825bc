/*
 * Loads the offers of one store and turns the backend's listing into entries ready for display.
 * The first successful GetStoreItems asks the backend, passes the answer through EntriesOf, which
 * joins it with the catalog and the player's currencies, and keeps the result in itemModels. Later
 * calls and GetCurrencies work from that kept list. Toggle changes go through SetIsOn, which only
 * stores the state and raises the event; loading is left to whoever listens.
 */
#include "menus/market/MarketTabModel.h"

#include "backend/economy/PlayFabEconomyManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "engine/core/Debug.h"
#include "foundation/localization/LocalizationManager.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/IInventoryItem.h"
#include "progression/catalog/ItemsCatalog.h"

#include <algorithm>
#include <cctype>

namespace Marivel {

namespace {
// A tab's title key is this and the category's name in capitals.
constexpr const char* TAB_KEY_PREFIX = "MARKET_TAB_";

std::string Upper(std::string text) {
  // The lambda takes unsigned char because std::toupper is undefined for negative values, which a
  // plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}
} // namespace

// The title is looked up once, here, so a model built before a language change keeps its old text.
MarketTabModel::MarketTabModel(MarketCategory category_)
    : category(category_), name(Localization::LocalizationManager::GetLocalizedString(
                               TAB_KEY_PREFIX + Upper(std::string(Common::EnumName(category_))))) {}

void MarketTabModel::SetIsOn(bool value) {
  // Stored before the event is raised, so a listener that asks IsOn() already gets the new value.
  isOn = value;
  onIsOnChangedEvent.Invoke(this);
}

void MarketTabModel::GetStoreItems(ItemsCallback callback, FailureCallback onFailure) {
  // A store that was read and had no offers counts as loaded too, since the optional then holds an
  // empty list. On this path the callback runs before the method returns, so callers must cope
  // with both an immediate and a later answer.
  if (itemModels) {
    if (callback) {
      callback(*itemModels);
    }
    return;
  }
  // The request does not keep the model alive. If the dialog drops the model first, the answer is
  // discarded and the callback does not run. This needs a model owned by a shared_ptr; otherwise
  // the weak pointer is empty from the start.
  std::weak_ptr<MarketTabModel> weak = weak_from_this();
  PlayFabEconomyManager::GetStore(
      category,
      [weak, callback](const platform::playfab::GetStoreItemsResult& store) {
        const auto self = weak.lock();
        if (self == nullptr) {
          return;
        }
        // Kept before the callback runs, so the callback can already use GetCurrencies.
        self->itemModels = EntriesOf(store, PlayFabUserManager::Account().get());
        if (callback) {
          callback(*self->itemModels);
        }
      },
      [onFailure](const platform::playfab::PlayFabError& error) {
        // Unlike the success path, this one does not check that the model still exists, so
        // onFailure must guard whatever it captures.
        if (onFailure) {
          onFailure(error.ErrorMessage);
        }
      });
}

std::optional<std::vector<ResourceType>> MarketTabModel::GetCurrencies() const {
  if (!itemModels) {
    return std::nullopt;
  }
  // Offers priced in A and B, then B, then C give A, B, C. A loaded store without any prices gives
  // an empty list, which differs from the nullopt of a store not yet read.
  std::vector<ResourceType> types;
  for (const MarketItemModel& item : *itemModels) {
    for (const Resource& price : item.Prices) {
      if (std::find(types.begin(), types.end(), price.Type()) == types.end()) {
        types.push_back(price.Type());
      }
    }
  }
  return types;
}

MarketTabModel::Items MarketTabModel::EntriesOf(const platform::playfab::GetStoreItemsResult& store,
                                                PlayerAccount* account) {
  Items entries;
  for (const auto& storeItem : store.Store) {
    MarketItemModel entry;
    entry.Id = storeItem.ItemId;
    const auto item = ItemsCatalog::GetItemById(storeItem.ItemId);
    if (item != nullptr) {
      entry.IconAddressable = item->CustomData() != nullptr ? item->CustomData()->IconAddressable : std::string();
      entry.DisplayName = item->LocalizedDisplayName();
      entry.Description = item->GetContentAsString();
    } else {
      engine::Debug::LogWarning("Market: store item " + storeItem.ItemId + " is not in the catalog");
      entry.DisplayName = storeItem.ItemId;
    }
    for (const auto& [code, amount] : storeItem.VirtualCurrencyPrices) {
      // Without an account no code can be resolved, so the offers are still listed but carry no
      // prices.
      const CurrencyModel* currency = account != nullptr ? account->GetCurrencyByPlayFabName(code) : nullptr;
      if (currency == nullptr) {
        engine::Debug::LogWarning("Market: price code " + code + " of item " + storeItem.ItemId + " names no currency");
        continue;
      }
      entry.Prices.emplace_back(currency->ResourceType, std::string(), static_cast<int>(amount));
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

} // namespace Marivel
