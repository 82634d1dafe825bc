/*
 * Handles the CloudScript calls that read and change a player's dancer and staff records. A
 * handler checks its argument, reads a whole sub-document through PlayerDocument, changes that
 * copy in memory and writes it back once its checks have passed. Malformed arguments are refused
 * with InvalidParams, while a well-formed request that the player's state does not allow is
 * answered with false. Records and inventory instances are separate stores linked by instance id,
 * so a change to one has to take the other into account.
 */
#include "platform/playfab/local/DocumentRules.h"

#include "platform/playfab/local/QuestCounters.h"

#include "platform/playfab/local/PlayerDocument.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace platform::playfab {

namespace {

// A longer list is refused as a whole, not cut off at 500.
constexpr std::size_t MaxRecordsPerSave = 500;
// Both the length an equipment list must have and the number of names in SlotOf; the two must stay
// equal.
constexpr int SlotCount = 4;

// Empty for a missing argument, a missing key or a value that is not text. An empty text still
// counts as present.
std::optional<std::string> TextMember(const std::optional<nlohmann::json>& argument, const char* key) {
  if (!argument || !argument->is_object() || !argument->contains(key) || !(*argument)[key].is_string())
    return std::nullopt;
  return (*argument)[key].get<std::string>();
}

// Accepts from the game only what it cannot forge: records of held dancer or staff instances not
// yet in the document, with starting values. Records already there keep the server's values and
// none is ever deleted here.
CloudScriptOutcome SaveDataToFireBase(CloudScriptContext& context, const std::optional<nlohmann::json>& argument) {
  const auto sub = TextMember(argument, "UserSubUrl");
  const auto text = TextMember(argument, "ParameterJson");
  if (!sub || !text)
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "UserSubUrl and ParameterJson are required");
  if (*sub != PlayerDocument::Characters && *sub != PlayerDocument::Personnel) {
    // The text comes from the caller, so the log takes at most 64 characters of it.
    context.Log("Unknown sub-document " + sub->substr(0, 64) + "; ignored");
    return CloudScriptOutcome::Answer(false);
  }
  const auto sent = nlohmann::json::parse(*text, nullptr, false);
  // Text that does not parse gives a discarded value, which is not an array, so this test catches
  // it too.
  if (!sent.is_array() || sent.size() > MaxRecordsPerSave) {
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "ParameterJson must be a list of records");
  }
  const bool dancers = *sub == PlayerDocument::Characters;
  PlayerDocument document(context.Db(), context.Player());
  auto records = document.Read(*sub);
  bool changed = false;
  for (const auto& record : sent) {
    if (!record.is_object() || !record.contains("IId") || !record["IId"].is_string()) continue;
    const auto instanceId = record["IId"].get<std::string>();
    // The search includes records added earlier in this loop, so an id sent twice is entered once.
    if (PlayerDocument::Find(records, instanceId) >= 0) continue;
    const auto instance = context.Player().Instance(instanceId);
    // The class must fit the sub-document and the item id must match the inventory. Only "IId" and
    // "Id" are read from the sent record; its other members are dropped. One bad record is skipped
    // without stopping the rest.
    if (!instance || instance->ItemClass != (dancers ? "Character" : "Personnel") ||
        record.value("Id", std::string()) != instance->ItemId) {
      context.Log("Record " + instanceId.substr(0, 64) + " is not a held " + (dancers ? "dancer" : "staff member"));
      continue;
    }
    records.push_back(dancers ? PlayerDocument::NewCharacter(instanceId, instance->ItemId)
                              : document.NewPersonnel(instanceId, instance->ItemId));
    changed = true;
  }
  if (changed) document.Write(*sub, records);
  return CloudScriptOutcome::Answer(true);
}

// Takes a number as it is and looks a text up by position, so "Manager" gives 1. Unknown values
// give -1. Neither that nor a number outside 0 to 3 equals a slot in the caller's loop, so no
// range check is needed.
int SlotOf(const nlohmann::json& personnelType) {
  if (personnelType.is_number_integer()) return personnelType.get<int>();
  static const char* Names[] = {"Agent", "Manager", "Assistant", "Coach"};
  for (int slot = 0; slot < SlotCount; ++slot) {
    if (personnelType == Names[slot]) return slot;
  }
  return -1;
}

CloudScriptOutcome SaveCharacterEquipment(CloudScriptContext& context, const std::optional<nlohmann::json>& argument) {
  const auto dancerId = TextMember(argument, "CharacterInstanceId");
  const auto& equipment =
      argument && argument->is_object() ? argument->value("Equipment", nlohmann::json()) : nlohmann::json();
  if (!dancerId || !equipment.is_array() || equipment.size() != SlotCount ||
      !std::all_of(equipment.begin(), equipment.end(), [](const nlohmann::json& e) { return e.is_string(); })) {
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams,
                                      "CharacterInstanceId and four Equipment texts are required");
  }
  PlayerDocument document(context.Db(), context.Player());
  auto dancers = document.Read(PlayerDocument::Characters);
  const int dancer = PlayerDocument::Find(dancers, *dancerId);
  if (dancer < 0) {
    context.Log("No such dancer");
    return CloudScriptOutcome::Answer(false);
  }
  const auto staff = document.Read(PlayerDocument::Personnel);
  const auto unlockLevels = context.TitleJson("PersonnelConstants", nlohmann::json::object())
                                .value("SlotsUnlockLevels", nlohmann::json::array());
  const int level = context.PlayerLevel();
  std::set<std::string> used;
  for (int slot = 0; slot < SlotCount; ++slot) {
    const auto staffId = equipment[slot].get<std::string>();
    // An empty text leaves the slot free and needs no check.
    if (staffId.empty()) continue;
    const int member = PlayerDocument::Find(staff, staffId);
    // A slot without an integer unlock level is open. With levels [1, 5] and a player at level 3,
    // slot 0 is open, slot 1 is closed, and slots 2 and 3 are open.
    const bool open = static_cast<std::size_t>(slot) >= unlockLevels.size() ||
                      !unlockLevels[slot].is_number_integer() || level >= unlockLevels[slot].get<int>();
    bool onOther = false;
    for (std::size_t other = 0; other < dancers.size(); ++other) {
      // The dancer's own old equipment is left out, so a staff member can move from one of its
      // slots to another.
      if (static_cast<int>(other) == dancer) continue;
      const auto theirs = dancers[other].value("CE", nlohmann::json::array());
      onOther = onOther || std::find(theirs.begin(), theirs.end(), nlohmann::json(staffId)) != theirs.end();
    }
    // The order matters: member < 0 must come first, because the last test uses it as an index.
    // The insert fails when the same staff id already fills an earlier slot. One failure ends the
    // call before anything is written, so equipment is never saved in part.
    if (member < 0 || !open || onOther || !used.insert(staffId).second ||
        SlotOf(context.CustomData(staff[member].value("Id", std::string())).value("PersonnelType", nlohmann::json())) !=
            slot) {
      context.Log("Staff " + staffId.substr(0, 64) + " cannot take slot " + std::to_string(slot));
      return CloudScriptOutcome::Answer(false);
    }
  }
  dancers[dancer]["CE"] = equipment;
  document.Write(PlayerDocument::Characters, dancers);
  // Counts once per save with at least one slot filled, whatever their number; clearing all four
  // does not count.
  if (!used.empty()) QuestCounters(context.Player()).Count({"DailyEquipItem1"});
  return CloudScriptOutcome::Answer(true);
}

// Read from the catalog item's custom data, not from the record. Dancers without a "Sex" entry all
// give an empty text and so form one group of their own.
std::string SexOf(CloudScriptContext& context, const nlohmann::json& record) {
  return context.CustomData(record.value("Id", std::string())).value("Sex", std::string());
}

// Sells a dancer for its catalog sell prices; never one of the current team, and never the last
// dancer of a sex (character creation and the team need one of each).
CloudScriptOutcome RemoveCharacter(CloudScriptContext& context, const std::optional<nlohmann::json>& argument) {
  const auto dancerId = TextMember(argument, "CharacterInstanceId");
  if (!dancerId) return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "CharacterInstanceId is required");
  PlayerDocument document(context.Db(), context.Player());
  auto dancers = document.Read(PlayerDocument::Characters);
  const int dancer = PlayerDocument::Find(dancers, *dancerId);
  if (dancer < 0) return CloudScriptOutcome::Answer(false);
  std::istringstream team(context.Player().UserValue("PlayerCurrentCharacters").value_or(""));
  // The team is a text of instance ids separated by whitespace; a player without one has an empty
  // team, and the loop does not run.
  for (std::string member; team >> member;) {
    if (member == *dancerId) {
      context.Log("A dancer of the current team is not sold");
      return CloudScriptOutcome::Answer(false);
    }
  }
  const auto sex = SexOf(context, dancers[dancer]);
  const auto sameSex =
      std::count_if(dancers.begin(), dancers.end(), [&](const nlohmann::json& d) { return SexOf(context, d) == sex; });
  // The count includes the dancer to be sold, so 1 means no other is left and 2 allows the sale.
  if (sameSex <= 1) {
    context.Log("The last dancer of a sex is not sold");
    return CloudScriptOutcome::Answer(false);
  }
  const auto sellPrices =
      context.CustomData(dancers[dancer].value("Id", std::string())).value("SellPrices", nlohmann::json::array());
  // Each valid entry is paid in the currency it names. Entries without a name or with an amount
  // out of range are skipped, and a dancer without sell prices goes for nothing.
  for (const auto& price : sellPrices) {
    const auto amount = wire::IntIn(price, "Amount", 1, PlayerStore::MaxAmount);
    if (amount && price.contains("Name") && price["Name"].is_string())
      context.Player().Add(price["Name"].get<std::string>(), *amount);
  }
  // Erased only after the prices were looked up through this index. The inventory instance has to
  // go as well: SaveDataToFireBase would accept a held instance without a record as a new one.
  dancers.erase(dancers.begin() + dancer);
  document.Write(PlayerDocument::Characters, dancers);
  context.Player().RemoveInstance(*dancerId);
  return CloudScriptOutcome::Answer(true);
}

CloudScriptOutcome RemoveItemsOfClass(CloudScriptContext& context, const char* sub, const char* itemClass) {
  PlayerDocument document(context.Db(), context.Player());
  // Runs while the instances are still in the inventory, because the loop below takes out all of
  // the class. The caller must pass a sub-document and an item class that belong together, as the
  // two functions below do.
  document.AdoptHeld(sub);
  for (const auto& instance : context.Player().InstancesOfClass(itemClass))
    context.Player().RemoveInstance(instance.ItemInstanceId);
  return CloudScriptOutcome::Answer(true);
}

CloudScriptOutcome RemoveAllCharactersItems(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  return RemoveItemsOfClass(context, PlayerDocument::Characters, "Character");
}

CloudScriptOutcome RemoveAllPersonnelItems(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  return RemoveItemsOfClass(context, PlayerDocument::Personnel, "Personnel");
}

CloudScriptOutcome GetFireBasePlayerData(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  PlayerDocument document(context.Db(), context.Player());
  return CloudScriptOutcome::Answer({{"PlayerCharacters", document.Read(PlayerDocument::Characters)},
                                     {"Personnel", document.Read(PlayerDocument::Personnel)},
                                     {"PendingRewards", document.Read(PlayerDocument::PendingRewards)}});
}

} // namespace

void DocumentRules::Register(CloudScriptTable& table) {
  table["saveDataToFireBase"] = SaveDataToFireBase;
  table["saveCharacterEquipment"] = SaveCharacterEquipment;
  table["removeCharacter"] = RemoveCharacter;
  table["removeAllCharactersItems"] = RemoveAllCharactersItems;
  table["removeAllPersonnelItems"] = RemoveAllPersonnelItems;
  table["getFireBasePlayerData"] = GetFireBasePlayerData;
}

} // namespace platform::playfab
