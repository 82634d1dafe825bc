/*
 * Keeps one player's currencies, inventory and user data in the database, and looks up the catalog
 * that describes the items. The time is fixed at construction, so everything done through one
 * object happens at the same moment. Currencies recharge without a timer: Settle works out what is
 * due whenever a balance is needed, and Spend, Add and the listings go through it first. GrantItem
 * is the centre of the inventory side; it opens bundles by calling itself, draws loot through
 * RollTable and pays bundled currency through Add.
 */
#include "platform/playfab/local/PlayerStore.h"

#include "engine/core/Debug.h"
#include "platform/playfab/client/PlayFabTime.h"

#include <algorithm>
#include <cstdio>

namespace platform::playfab {

PlayerStore::PlayerStore(SqliteDatabase& db, std::string playerId, std::int64_t nowMs)
    : db(db), playerId(std::move(playerId)), nowMs(nowMs) {}

std::optional<PlayerStore::CurrencyDef> PlayerStore::Definition(const std::string& code) {
  auto query = db.Prepare("SELECT initial, recharge_max, seconds_per_unit FROM currency_defs WHERE code = ?1");
  query.Bind(1, code);
  if (!query.Step()) return std::nullopt;
  // The columns are handed over out of order because CurrencyDef takes the starting amount last.
  return CurrencyDef{query.Int(1), query.Int(2), query.Int(0)};
}

bool PlayerStore::IsCurrency(const std::string& code) { return Definition(code).has_value(); }

void PlayerStore::CreateWallet() {
  // OR IGNORE leaves existing rows alone, so a repeated call fills in missing currencies without
  // resetting a balance.
  auto insert = db.Prepare("INSERT OR IGNORE INTO currencies(player_id, code, balance, anchor) "
                           "SELECT ?1, code, initial, ?2 FROM currency_defs");
  insert.Bind(1, playerId).Bind(2, nowMs).Run();
}

// Brings a recharging balance up to date and returns it with its anchor, the time from which the
// next unit counts; nothing for an unknown currency. Example: 300 seconds per unit, balance 3,
// maximum 10, anchor 650 seconds ago. Two whole units are due, so the balance becomes 5 and the
// anchor moves forward 600 seconds, leaving 50 seconds counted towards the next unit.
std::optional<std::pair<std::int64_t, std::int64_t>> PlayerStore::Settle(const std::string& code) {
  const auto def = Definition(code);
  if (!def) return std::nullopt;
  auto read = db.Prepare("SELECT balance, anchor FROM currencies WHERE player_id = ?1 AND code = ?2");
  read.Bind(1, playerId).Bind(2, code);
  std::int64_t balance = def->initial;
  std::int64_t anchor = nowMs;
  if (read.Step()) {
    balance = read.Int(0);
    anchor = read.Int(1);
  } else {
    // A currency added to the title after this account was made starts at its initial amount.
    db.Prepare("INSERT INTO currencies(player_id, code, balance, anchor) VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, playerId)
        .Bind(2, code)
        .Bind(3, balance)
        .Bind(4, anchor)
        .Run();
  }
  // A currency with either value at 0 does not recharge; the check also keeps the division below
  // from dividing by zero.
  if (def->rechargeMax > 0 && def->secondsPerUnit > 0) {
    const std::int64_t unitMs = def->secondsPerUnit * 1000;
    std::int64_t newAnchor = anchor;
    std::int64_t newBalance = balance;
    // A balance above the maximum, which Add permits, is left as it is. Moving the anchor along
    // while full means no units build up, so the first one after spending takes its full time.
    if (balance >= def->rechargeMax || anchor > nowMs) {
      newAnchor = nowMs; // full (or a clock that went back): the next unit counts from now
    } else {
      const std::int64_t units = (nowMs - anchor) / unitMs;
      if (units > 0) {
        newBalance = std::min(def->rechargeMax, balance + units);
        // On reaching the maximum, left-over time is dropped; below it, the anchor moves by whole
        // units only, so a part-filled unit is not lost.
        newAnchor = newBalance >= def->rechargeMax ? nowMs : anchor + units * unitMs;
      }
    }
    // Saves a write when no unit came due; the anchor alone can change too, for a full balance.
    if (newAnchor != anchor || newBalance != balance) {
      db.Prepare("UPDATE currencies SET balance = ?3, anchor = ?4 WHERE player_id = ?1 AND code = ?2")
          .Bind(1, playerId)
          .Bind(2, code)
          .Bind(3, newBalance)
          .Bind(4, newAnchor)
          .Run();
    }
    return std::make_pair(newBalance, newAnchor);
  }
  return std::make_pair(balance, anchor);
}

std::optional<std::int64_t> PlayerStore::Balance(const std::string& code) {
  const auto settled = Settle(code);
  if (!settled) return std::nullopt;
  return settled->first;
}

// Refuses a negative amount, one above MaxAmount, an unknown currency or too small a balance. An
// amount of 0 is accepted.
bool PlayerStore::Spend(const std::string& code, std::int64_t amount) {
  if (amount < 0 || amount > MaxAmount) return false;
  // Reading the balance first credits the units due and creates a missing row, so the update below
  // works on a current balance.
  const auto balance = Balance(code);
  if (!balance || *balance < amount) return false;
  // The condition is repeated in the statement itself, so the update cannot take the balance below
  // zero.
  return db.Prepare("UPDATE currencies SET balance = balance - ?3 WHERE player_id = ?1 AND code = ?2 AND balance >= ?3")
      .Bind(1, playerId)
      .Bind(2, code)
      .Bind(3, amount)
      .Run();
}

bool PlayerStore::Add(const std::string& code, std::int64_t amount) {
  if (amount < 0 || amount > MaxAmount) return false;
  const auto balance = Balance(code);
  // A sum over MaxBalance is refused whole, not cut down to fit. The recharge maximum is no limit
  // here, so rewards can lift a balance above it.
  if (!balance || *balance + amount > MaxBalance) return false;
  return db.Prepare("UPDATE currencies SET balance = balance + ?3 WHERE player_id = ?1 AND code = ?2")
      .Bind(1, playerId)
      .Bind(2, code)
      .Bind(3, amount)
      .Run();
}

std::map<std::string, int> PlayerStore::Balances() {
  // The codes are gathered before the balances are read, because reading a balance can itself
  // write to the database.
  std::vector<std::string> codes;
  auto list = db.Prepare("SELECT code FROM currency_defs ORDER BY code");
  while (list.Step()) codes.push_back(list.Text(0));
  std::map<std::string, int> balances;
  for (const auto& code : codes) {
    balances[code] = static_cast<int>(Balance(code).value_or(0));
  }
  return balances;
}

std::map<std::string, VirtualCurrencyRechargeTime> PlayerStore::RechargeTimes() {
  std::vector<std::string> codes;
  auto list =
      db.Prepare("SELECT code FROM currency_defs WHERE recharge_max > 0 AND seconds_per_unit > 0 ORDER BY code");
  while (list.Step()) codes.push_back(list.Text(0));
  std::map<std::string, VirtualCurrencyRechargeTime> times;
  for (const auto& code : codes) {
    const auto def = Definition(code);
    // After settling, the anchor of a balance that is not full is less than one unit old, so the
    // anchor plus one unit lies ahead. With 300 seconds per unit and an anchor 50 seconds old, the
    // next unit is due in 250.
    const auto settled = Settle(code);
    if (!def || !settled) continue;
    const std::int64_t unitMs = def->secondsPerUnit * 1000;
    // Always strictly in the future: a due time in the past would make the game ask again at once.
    std::int64_t due = settled->first >= def->rechargeMax ? nowMs + unitMs : settled->second + unitMs;
    if (due <= nowMs) due = nowMs + 1000;
    VirtualCurrencyRechargeTime time;
    time.RechargeMax = static_cast<int>(def->rechargeMax);
    // Rounds up to whole seconds, so the game does not ask before the unit is due: 1500 ms gives
    // 2.
    time.SecondsToRecharge = static_cast<int>(std::max<std::int64_t>(1, (due - nowMs + 999) / 1000));
    time.RechargeTime = FormatUtc(due);
    times[code] = time;
  }
  return times;
}

// Gives nothing for an unknown item, for text that is not JSON and for JSON that does not fit
// CatalogItem; the last case throws during conversion and is logged.
std::optional<CatalogItem> PlayerStore::CatalogEntry(const std::string& itemId) {
  auto query = db.Prepare("SELECT json FROM catalog WHERE item_id = ?1");
  query.Bind(1, itemId);
  if (!query.Step()) return std::nullopt;
  const auto parsed = nlohmann::json::parse(query.Text(0), nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  try {
    return parsed.get<CatalogItem>();
  } catch (const nlohmann::json::exception& e) {
    engine::Debug::LogError("[LocalServer] Catalog item " + itemId + " is unreadable: " + e.what());
    return std::nullopt;
  }
}

std::string PlayerStore::NewInstanceId() {
  // One statement both raises the counter and returns it: the first call stores 1, later ones add
  // 1. The counter is shared by all players, so instance ids do not repeat between them.
  auto next = db.Prepare("INSERT INTO meta(key, value) VALUES ('next_instance', '1') "
                         "ON CONFLICT(key) DO UPDATE SET value = CAST(value AS INTEGER) + 1 RETURNING value");
  std::int64_t number = next.Step() ? std::stoll(next.Text(0)) : 0;
  next.Run();
  char text[20];
  // The fixed width of 16 digits makes text order equal number order, so sorting by instance_id
  // lists the oldest first. Number 255 becomes 00000000000000FF.
  std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(number));
  return text;
}

// Builds the description returned to the game from the catalog entry and the given values; storing
// the row is the caller's work.
ItemInstance PlayerStore::MakeInstance(const std::string& instanceId, const CatalogItem& item,
                                       std::optional<int> remainingUses, const std::string& unitCurrency,
                                       unsigned unitPrice, const std::string& bundleParent) {
  ItemInstance instance;
  instance.ItemId = item.ItemId;
  instance.ItemInstanceId = instanceId;
  instance.ItemClass = item.ItemClass;
  instance.CatalogVersion = item.CatalogVersion;
  instance.DisplayName = item.DisplayName;
  instance.PurchaseDate = FormatUtc(nowMs);
  instance.RemainingUses = remainingUses;
  instance.UnitCurrency = unitCurrency;
  instance.UnitPrice = unitPrice;
  instance.BundleParent = bundleParent;
  return instance;
}

// Returns what was granted as one flat list, with a bundle followed by its contents. An unknown
// item or a count outside 1 to 100 gives an empty list and changes nothing.
std::vector<ItemInstance> PlayerStore::GrantItem(const std::string& itemId, int count, const std::string& unitCurrency,
                                                 unsigned unitPrice) {
  std::vector<ItemInstance> granted;
  if (count < 1 || count > 100) return granted;
  const auto item = CatalogEntry(itemId);
  if (!item) return granted;
  for (int n = 0; n < count; ++n) {
    // No value means the item has no use count; it is stored as NULL and is out of reach of
    // ConsumeUses.
    const std::optional<int> uses = item->Consumable ? item->Consumable->UsageCount : std::nullopt;
    if (uses && item->IsStackable) {
      // Stackable consumables live in one instance whose uses grow.
      auto existing =
          db.Prepare("SELECT instance_id, remaining_uses FROM inventory WHERE player_id = ?1 AND item_id = ?2 "
                     "AND remaining_uses IS NOT NULL ORDER BY instance_id LIMIT 1");
      existing.Bind(1, playerId).Bind(2, itemId);
      if (existing.Step()) {
        const std::string instanceId = existing.Text(0);
        // Added as 64-bit and capped at MaxAmount before narrowing. Holding 5 uses and gaining 3
        // gives 8; the entry then reports 8 remaining, with 3 as the increment.
        const int total = static_cast<int>(std::min<std::int64_t>(existing.Int(1) + *uses, MaxAmount));
        db.Prepare("UPDATE inventory SET remaining_uses = ?2 WHERE instance_id = ?1")
            .Bind(1, instanceId)
            .Bind(2, total)
            .Run();
        auto instance = MakeInstance(instanceId, *item, total, unitCurrency, unitPrice, {});
        instance.UsesIncrementedBy = *uses;
        granted.push_back(instance);
        continue;
      }
    }
    const std::string instanceId = NewInstanceId();
    auto insert = db.Prepare("INSERT INTO inventory(instance_id, player_id, item_id, remaining_uses, purchase_date, "
                             "unit_currency, unit_price) "
                             "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    insert.Bind(1, instanceId).Bind(2, playerId).Bind(3, itemId);
    if (uses)
      insert.Bind(4, *uses);
    else
      insert.BindNull(4);
    insert.Bind(5, nowMs).Bind(6, unitCurrency).Bind(7, static_cast<std::int64_t>(unitPrice)).Run();
    auto instance = MakeInstance(instanceId, *item, uses, unitCurrency, unitPrice, {});
    if (uses) instance.UsesIncrementedBy = *uses;
    granted.push_back(instance);

    // The bundle has its own inventory row by now, and its id marks the contents. Contents go
    // through GrantItem, so a bundle inside a bundle is opened too.
    if (item->Bundle) {
      for (const auto& content : item->Bundle->BundledItems) {
        for (auto& inner : GrantItem(content, 1)) {
          // The parent is set on the returned entry only; the insert above does not store it, so
          // Inventory does not report it.
          inner.BundleParent = instanceId;
          granted.push_back(inner);
        }
      }
      for (const auto& table : item->Bundle->BundledResultTables) {
        // Depth 0 marks the outermost table. An empty draw is logged and skipped, and the rest of
        // the bundle is still granted.
        const auto drawn = RollTable(table, 0);
        if (!drawn) {
          engine::Debug::LogWarning("[LocalServer] Loot box " + itemId + " drew nothing from " + table);
          continue;
        }
        for (auto& inner : GrantItem(*drawn, 1)) {
          inner.BundleParent = instanceId;
          granted.push_back(inner);
        }
      }
      for (const auto& [code, amount] : item->Bundle->BundledVirtualCurrencies) {
        // Add can refuse, for example when the balance would pass MaxBalance; the items already
        // granted stay.
        if (!Add(code, amount)) {
          engine::Debug::LogWarning("[LocalServer] Bundle " + itemId + " could not add " + code);
        }
      }
    }
  }
  return granted;
}

// Draws one item id from a drop table, with a chance in proportion to the node's weight, following
// nodes that point to another table. Nothing comes back without a random source, for an unknown
// table or for one without a positive weight.
std::optional<std::string> PlayerStore::RollTable(const std::string& tableId, int depth) {
  // Depths 0 to 4 are allowed, so a chain of tables ends after five even when tables point at each
  // other.
  if (random == nullptr || depth > 4) return std::nullopt;
  auto query = db.Prepare("SELECT value FROM server_data WHERE key = 'DropTables'");
  if (!query.Step()) return std::nullopt;
  const auto tables = nlohmann::json::parse(query.Text(0), nullptr, false);
  if (!tables.is_array()) return std::nullopt;
  for (const auto& table : tables) {
    if (!table.is_object() || table.value("TableId", std::string()) != tableId) continue;
    std::vector<std::pair<nlohmann::json, double>> nodes;
    double total = 0;
    for (const auto& node : table.value("Nodes", nlohmann::json::array())) {
      const double weight = node.is_object() && node.contains("Weight") && node["Weight"].is_number()
                                ? node["Weight"].get<double>()
                                : 0.0;
      // A missing, non-numeric or negative weight also ends up here, so such a node cannot be
      // drawn.
      if (weight <= 0) continue;
      nodes.emplace_back(node, weight);
      total += weight;
    }
    if (nodes.empty()) return std::nullopt;
    // The weights lie end to end and the pick falls into one of them. With weights 50, 30, 20 and
    // a pick of 60, the first node takes off 50, and the remaining 10 is below 30, so the second
    // node wins.
    double pick = std::uniform_real_distribution<double>(0.0, total)(*random);
    for (const auto& [node, weight] : nodes) {
      // The last node wins without a comparison, so rounding in the subtractions cannot leave the
      // draw without a result. Comparing addresses works because `node` refers into `nodes`.
      if (pick >= weight && &node != &nodes.back().first) {
        pick -= weight;
        continue;
      }
      const auto result = node.value("ResultItem", std::string());
      const auto type = node.value("ResultItemType", nlohmann::json("ItemId"));
      // The type may be written as a name or as a number; a node without one counts as a plain
      // item.
      const bool nested = type == "TableId" || type == 1;
      return nested ? RollTable(result, depth + 1) : std::optional<std::string>(result);
    }
  }
  return std::nullopt;
}

std::optional<ItemInstance> PlayerStore::Instance(const std::string& instanceId) {
  // Searching this player's own inventory means an instance held by someone else is not found.
  for (auto& item : Inventory()) {
    if (item.ItemInstanceId == instanceId) return item;
  }
  return std::nullopt;
}

// The class comes from the catalog, not the inventory row, so an item whose catalog entry is
// missing has an empty class here.
std::vector<ItemInstance> PlayerStore::InstancesOfClass(const std::string& itemClass) {
  std::vector<ItemInstance> found;
  for (auto& item : Inventory()) {
    if (item.ItemClass == itemClass) found.push_back(item);
  }
  return found;
}

// Removes the whole instance, whatever uses it has left; false when this player does not hold it.
bool PlayerStore::RemoveInstance(const std::string& instanceId) {
  auto held = db.Prepare("SELECT 1 FROM inventory WHERE instance_id = ?1 AND player_id = ?2");
  held.Bind(1, instanceId).Bind(2, playerId);
  if (!held.Step()) return false;
  return db.Prepare("DELETE FROM inventory WHERE instance_id = ?1 AND player_id = ?2")
      .Bind(1, instanceId)
      .Bind(2, playerId)
      .Run();
}

// SUM skips NULL, so items without a use count add nothing; CountOwned is the one that counts
// those.
std::int64_t PlayerStore::UsesHeld(const std::string& itemId) {
  auto query =
      db.Prepare("SELECT COALESCE(SUM(remaining_uses), 0) FROM inventory WHERE player_id = ?1 AND item_id = ?2");
  query.Bind(1, playerId).Bind(2, itemId);
  return query.Step() ? query.Int(0) : 0;
}

// Counts instances, not uses: a stack with 8 uses left counts as 1.
int PlayerStore::CountOwned(const std::string& itemId) {
  auto query = db.Prepare("SELECT COUNT(*) FROM inventory WHERE player_id = ?1 AND item_id = ?2");
  query.Bind(1, playerId).Bind(2, itemId);
  return query.Step() ? static_cast<int>(query.Int(0)) : 0;
}

// Takes uses from the oldest instances first. With 2 and 5 held and 4 wanted, the first instance
// is used up and deleted, and the second drops to 3.
bool PlayerStore::ConsumeUses(const std::string& itemId, int uses) {
  if (uses < 1 || uses > MaxAmount) return false;
  struct Held {
    std::string id;
    std::int64_t uses = 0;
  };
  // The rows are collected first, so the inventory is not changed while the query still steps
  // through it.
  std::vector<Held> held;
  std::int64_t total = 0;
  auto query = db.Prepare("SELECT instance_id, remaining_uses FROM inventory WHERE player_id = ?1 AND item_id = ?2 "
                          "AND remaining_uses > 0 ORDER BY instance_id");
  query.Bind(1, playerId).Bind(2, itemId);
  while (query.Step()) {
    held.push_back({query.Text(0), query.Int(1)});
    total += query.Int(1);
  }
  // Checked before the first change, so a shortage leaves the instances untouched.
  if (total < uses) return false;
  std::int64_t left = uses;
  for (const auto& instance : held) {
    if (left == 0) break;
    const std::int64_t take = std::min(left, instance.uses);
    left -= take;
    // A used-up instance is deleted, not kept at 0, so CountOwned and Inventory stop seeing it.
    if (take == instance.uses) {
      db.Prepare("DELETE FROM inventory WHERE instance_id = ?1").Bind(1, instance.id).Run();
    } else {
      db.Prepare("UPDATE inventory SET remaining_uses = remaining_uses - ?2 WHERE instance_id = ?1")
          .Bind(1, instance.id)
          .Bind(2, take)
          .Run();
    }
  }
  return true;
}

std::vector<ItemInstance> PlayerStore::Inventory() {
  std::vector<ItemInstance> items;
  // The LEFT JOIN keeps an item whose catalog row is gone; it is listed without class, version and
  // display name.
  auto query = db.Prepare(
      "SELECT i.instance_id, i.item_id, i.remaining_uses, i.purchase_date, i.unit_currency, i.unit_price, c.json "
      "FROM inventory i LEFT JOIN catalog c ON c.item_id = i.item_id WHERE i.player_id = ?1 ORDER BY i.instance_id");
  query.Bind(1, playerId);
  while (query.Step()) {
    ItemInstance instance;
    instance.ItemInstanceId = query.Text(0);
    instance.ItemId = query.Text(1);
    // Left unset for NULL, so an item without a use count can be told from one with 0 uses.
    if (!query.IsNull(2)) instance.RemainingUses = static_cast<int>(query.Int(2));
    instance.PurchaseDate = FormatUtc(query.Int(3));
    instance.UnitCurrency = query.Text(4);
    instance.UnitPrice = static_cast<unsigned>(query.Int(5));
    const auto catalog = nlohmann::json::parse(query.Text(6), nullptr, false);
    if (catalog.is_object()) {
      instance.ItemClass = catalog.value("ItemClass", std::string());
      instance.CatalogVersion = catalog.value("CatalogVersion", std::string());
      instance.DisplayName = catalog.value("DisplayName", std::string());
    }
    items.push_back(instance);
  }
  return items;
}

// Read-only and ordinary values share one table and differ in the read_only flag, so the same key
// can exist once in each.
std::optional<std::string> PlayerStore::ReadOnly(const std::string& key) {
  auto query = db.Prepare("SELECT value FROM user_data WHERE player_id = ?1 AND read_only = 1 AND key = ?2");
  query.Bind(1, playerId).Bind(2, key);
  if (!query.Step()) return std::nullopt;
  return query.Text(0);
}

void PlayerStore::SetReadOnly(const std::string& key, const std::string& value) {
  // A new row is made public. An update leaves the permission alone, unlike SetUserValue, which
  // replaces it on each write.
  db.Prepare("INSERT INTO user_data(player_id, read_only, key, value, permission, updated) VALUES (?1, 1, ?2, ?3, "
             "'Public', ?4) "
             "ON CONFLICT(player_id, read_only, key) DO UPDATE SET value = excluded.value, updated = excluded.updated")
      .Bind(1, playerId)
      .Bind(2, key)
      .Bind(3, value)
      .Bind(4, nowMs)
      .Run();
}

std::optional<std::string> PlayerStore::UserValue(const std::string& key) {
  auto query = db.Prepare("SELECT value FROM user_data WHERE player_id = ?1 AND read_only = 0 AND key = ?2");
  query.Bind(1, playerId).Bind(2, key);
  if (!query.Step()) return std::nullopt;
  return query.Text(0);
}

void PlayerStore::SetUserValue(const std::string& key, const std::string& value, UserDataPermission permission) {
  db.Prepare(
        "INSERT INTO user_data(player_id, read_only, key, value, permission, updated) VALUES (?1, 0, ?2, ?3, ?4, ?5) "
        "ON CONFLICT(player_id, read_only, key) DO UPDATE SET value = excluded.value, "
        "permission = excluded.permission, updated = excluded.updated")
      .Bind(1, playerId)
      .Bind(2, key)
      .Bind(3, value)
      .Bind(4, permission == UserDataPermission::Public ? "Public" : "Private")
      .Bind(5, nowMs)
      .Run();
}

// The fallback covers a missing key and text that is not JSON. Valid JSON is returned whatever its
// type, so a caller that needs an object or an array must check for it.
nlohmann::json PlayerStore::ReadOnlyJson(const std::string& key, nlohmann::json fallback) {
  const auto text = ReadOnly(key);
  if (!text) return fallback;
  auto parsed = nlohmann::json::parse(*text, nullptr, false);
  if (parsed.is_discarded()) {
    engine::Debug::LogError("[LocalServer] Read-only " + key + " of " + playerId + " is not JSON; using the default");
    return fallback;
  }
  return parsed;
}

} // namespace platform::playfab
