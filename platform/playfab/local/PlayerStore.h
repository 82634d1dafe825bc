#pragma once

#include "platform/playfab/client/DataModels.h"
#include "platform/playfab/client/EconomyModels.h"
#include "platform/playfab/local/SqliteDatabase.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace platform::playfab {

// One player's wallet, inventory and data, read and changed inside the caller's transaction.
// Balances never go below zero and never above MaxBalance; energies refill by their recharge
// rate whenever they are read. Item grants follow the catalog: consumables stack their uses,
// bundles grant their contents and currencies.
class PlayerStore {
public:
  static constexpr std::int64_t MaxBalance = 2'000'000'000;
  // The largest single amount a rule may grant, take or accept from a client.
  static constexpr std::int64_t MaxAmount = 1'000'000;

  PlayerStore(SqliteDatabase& db, std::string playerId, std::int64_t nowMs);

  const std::string& PlayerId() const { return playerId; }
  std::int64_t Now() const { return nowMs; }

  // Creates the wallet of a new account from the currency definitions.
  void CreateWallet();

  std::map<std::string, int> Balances();
  std::map<std::string, VirtualCurrencyRechargeTime> RechargeTimes();
  // Nothing for a code that is not a currency of the title.
  std::optional<std::int64_t> Balance(const std::string& code);
  // False (and nothing changed) when the code is unknown, the amount is not in 0..MaxAmount or
  // the balance is short.
  bool Spend(const std::string& code, std::int64_t amount);
  // False (and nothing changed) when the code is unknown, the amount is not in 0..MaxAmount or
  // the balance would pass MaxBalance.
  bool Add(const std::string& code, std::int64_t amount);
  bool IsCurrency(const std::string& code);

  std::vector<ItemInstance> Inventory();
  std::optional<CatalogItem> CatalogEntry(const std::string& itemId);
  // Grants `count` of a catalog item; empty when the item is unknown or the count out of 1..100.
  std::vector<ItemInstance> GrantItem(const std::string& itemId, int count, const std::string& unitCurrency = {},
                                      unsigned unitPrice = 0);
  int CountOwned(const std::string& itemId);
  // One of the caller's instances; nothing when the id is not the caller's.
  std::optional<ItemInstance> Instance(const std::string& instanceId);
  std::vector<ItemInstance> InstancesOfClass(const std::string& itemClass);
  bool RemoveInstance(const std::string& instanceId);
  // Uses held of a consumable, summed over its instances.
  std::int64_t UsesHeld(const std::string& itemId);
  // The generator of loot-box draws; without one, drop tables are not rolled (logged).
  void UseRandom(std::mt19937* generator) { random = generator; }
  // Takes `uses` uses of a held consumable (removing spent instances); false when short.
  bool ConsumeUses(const std::string& itemId, int uses);

  std::optional<std::string> ReadOnly(const std::string& key);
  void SetReadOnly(const std::string& key, const std::string& value);
  std::optional<std::string> UserValue(const std::string& key);
  void SetUserValue(const std::string& key, const std::string& value, UserDataPermission permission);

  // Reads a read-only key as JSON, falling back to `fallback` when absent or unreadable.
  nlohmann::json ReadOnlyJson(const std::string& key, nlohmann::json fallback);

private:
  struct CurrencyDef {
    std::int64_t rechargeMax = 0;
    std::int64_t secondsPerUnit = 0;
    std::int64_t initial = 0;
  };
  std::optional<CurrencyDef> Definition(const std::string& code);
  // Brings one energy up to date with its recharge; returns the balance and the refill anchor.
  std::optional<std::pair<std::int64_t, std::int64_t>> Settle(const std::string& code);
  std::string NewInstanceId();
  // Draws one item id from a drop table, following nested tables a few levels deep.
  std::optional<std::string> RollTable(const std::string& tableId, int depth);
  ItemInstance MakeInstance(const std::string& instanceId, const CatalogItem& item, std::optional<int> remainingUses,
                            const std::string& unitCurrency, unsigned unitPrice, const std::string& bundleParent);

  SqliteDatabase& db;
  std::string playerId;
  std::int64_t nowMs = 0;
  std::mt19937* random = nullptr;
};

} // namespace platform::playfab
