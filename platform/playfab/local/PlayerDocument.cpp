/*
 * Keeps a player's lists of records as JSON text, one database row per player and list name.
 * Callers read a whole array, change it in memory and write the whole array back, so a Write
 * replaces whatever was stored since the Read. AdoptHeld ties the lists to the inventory by the
 * instance id that both sides carry.
 */
#include "platform/playfab/local/PlayerDocument.h"

#include "engine/core/Debug.h"

namespace platform::playfab {

PlayerDocument::PlayerDocument(SqliteDatabase& db, PlayerStore& player) : db(db), player(player) {}

nlohmann::json PlayerDocument::Read(const std::string& sub) {
  auto query = db.Prepare("SELECT value FROM player_documents WHERE player_id = ?1 AND sub = ?2");
  query.Bind(1, player.PlayerId()).Bind(2, sub);
  if (!query.Step()) return nlohmann::json::array();
  // Parsing without exceptions gives a discarded value for broken text, which fails the array
  // check below just as an object or a number would.
  auto parsed = nlohmann::json::parse(query.Text(0), nullptr, false);
  if (!parsed.is_array()) {
    engine::Debug::LogError("[LocalServer] Document " + sub + " of " + player.PlayerId() +
                            " is unreadable; reading it as empty");
    return nlohmann::json::array();
  }
  return parsed;
}

void PlayerDocument::Write(const std::string& sub, const nlohmann::json& records) {
  const auto text = records.dump();
  db.Prepare("INSERT INTO player_documents(player_id, sub, value) VALUES (?1, ?2, ?3) "
             "ON CONFLICT(player_id, sub) DO UPDATE SET value = excluded.value")
      .Bind(1, player.PlayerId())
      .Bind(2, sub)
      .Bind(3, text)
      .Run();
  // The public copy is made from the same text, so changes to dancers must go through here or the
  // two drift apart.
  if (sub == Characters) player.SetUserValue("PlayerCharacters", text, UserDataPermission::Public);
}

int PlayerDocument::Find(const nlohmann::json& records, const std::string& instanceId) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].is_object() && records[i].value("IId", std::string()) == instanceId) return static_cast<int>(i);
  }
  return -1;
}

nlohmann::json PlayerDocument::NewCharacter(const std::string& instanceId, const std::string& itemId) {
  // Pairs that start with a string become object members, while the four empty strings become an
  // array.
  return {{"IId", instanceId}, {"Id", itemId},          {"L", 1}, {"E", 0}, {"AL", 1}, {"AE", 0}, {"Q", 0},
          {"QE", 0},           {"CE", {"", "", "", ""}}};
}

// Rarity stays 0 when the catalog has no such item or its custom data holds no whole-number
// "Rarity".
nlohmann::json PlayerDocument::NewPersonnel(const std::string& instanceId, const std::string& itemId) {
  int rarity = 0;
  if (const auto item = player.CatalogEntry(itemId)) {
    const auto custom = nlohmann::json::parse(item->CustomData, nullptr, false);
    if (custom.is_object() && custom.contains("Rarity") && custom["Rarity"].is_number_integer())
      rarity = custom["Rarity"].get<int>();
  }
  return {{"IId", instanceId}, {"Id", itemId}, {"EM", {{"L", 1}, {"E", 0}, {"R", rarity}}}};
}

void PlayerDocument::AdoptHeld(const std::string& sub) {
  // Any name other than Characters is treated as staff, so only those two lists belong here.
  const bool dancers = sub == Characters;
  auto records = Read(sub);
  bool changed = false;
  for (const auto& instance : player.InstancesOfClass(dancers ? "Character" : "Personnel")) {
    // Matching by instance, not item, gives two copies of one dancer a record each, and makes a
    // repeated call add nothing.
    if (Find(records, instance.ItemInstanceId) >= 0) continue;
    records.push_back(dancers ? NewCharacter(instance.ItemInstanceId, instance.ItemId)
                              : NewPersonnel(instance.ItemInstanceId, instance.ItemId));
    changed = true;
  }
  if (changed) Write(sub, records);
}

} // namespace platform::playfab
