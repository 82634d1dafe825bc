/*
 * Raises a player's dancers and staff by using up held items, through CloudScript functions called
 * by name. The player's record and the level rows are looked up, then MakePlan works out, without
 * changing anything, which items would go and what experience results. Only then are level prices
 * paid, items taken, the record written back and quest counters told. The qualification raise
 * takes the same path with shards, but without prices or counters.
 */
#include "platform/playfab/local/LevelingRules.h"

#include "platform/playfab/local/QuestCounters.h"

#include "platform/playfab/local/PlayerDocument.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace platform::playfab {

namespace {

// The refusal texts below say "up to ten", so they have to change together with this number.
constexpr std::size_t MaxKinds = 10;

struct Use {
  std::string itemId;
  std::int64_t units = 0;
};

// What a list of drinks or shards does to one experience track: units are taken kind by kind in
// the order sent and only while the track is below its cap, so nothing is used up for nothing.
struct Plan {
  std::int64_t experience = 0;
  // Stays empty when the track was at its cap before the first item; callers report that as
  // nothing to raise.
  std::vector<Use> uses;
};

// Malformed means the request itself is wrong and is refused with an error; NotUsable means the
// player holds no fitting item and gets an ordinary negative answer.
enum class PlanError { None, Malformed, NotUsable };

// Checks and counts in one pass and leaves the inventory alone; Consume does the taking later. An
// entry is checked before the cap is looked at, so a bad first entry is reported even on a full
// track, while entries after the one that meets the cap are not examined.
PlanError MakePlan(CloudScriptContext& context, const nlohmann::json& list, const std::string& itemClass,
                   const std::string& danceType, std::int64_t start, std::int64_t cap, Plan& plan) {
  if (!list.is_array() || list.empty() || list.size() > MaxKinds) return PlanError::Malformed;
  plan.experience = start;
  std::set<std::string> seen;
  for (const auto& entry : list) {
    const auto amount = wire::IntIn(entry, "Amount", 1, PlayerStore::MaxAmount);
    if (!entry.is_object() || !entry.contains("Id") || !entry["Id"].is_string() || !amount) return PlanError::Malformed;
    const auto id = entry["Id"].get<std::string>();
    const auto item = context.Player().CatalogEntry(id);
    // An id may appear once: each entry is compared with the held count on its own, so two entries
    // of 3 would both pass with only 4 held. The test for a missing item has to come before its
    // class is read.
    if (!seen.insert(id).second || !item || item->ItemClass != itemClass || context.Player().UsesHeld(id) < *amount) {
      context.Log("Item " + id.substr(0, 32) + " is not a held " + itemClass);
      return PlanError::NotUsable;
    }
    const auto custom = context.CustomData(id);
    // Only a shard that names a different dance is turned away; one without a DanceType fits any
    // dancer, and an empty danceType switches the test off.
    if (!danceType.empty() && custom.contains("DanceType") && custom["DanceType"] != danceType) {
      context.Log("Shard " + id + " is for another dance");
      return PlanError::NotUsable;
    }
    // An item without a usable Experience value is worth 1 a unit, which also keeps the divisor
    // below from being zero.
    const std::int64_t perUnit =
        std::max<std::int64_t>(1, wire::IntIn(custom, "Experience", 1, PlayerStore::MaxAmount).value_or(1));
    if (plan.experience >= cap) break;
    // Rounds up, so the last unit may overshoot. From 80 with a cap of 200 and 50 a unit, (120 +
    // 49) / 50 gives 3 units; 80 + 150 is then cut to 200, and a fourth unit stays with the
    // player.
    const std::int64_t needed = (cap - plan.experience + perUnit - 1) / perUnit;
    const std::int64_t units = std::min(*amount, needed);
    plan.experience = std::min(cap, plan.experience + units * perUnit);
    plan.uses.push_back({id, units});
  }
  return PlanError::None;
}

void Consume(CloudScriptContext& context, const Plan& plan) {
  for (const auto& use : plan.uses) {
    // MakePlan has already compared these amounts with the inventory, so a failure is a broken
    // assumption. The exception leaves the rule and LocalServer::Handle rolls back the whole
    // request, payments and items taken earlier included.
    if (!context.Player().ConsumeUses(use.itemId, static_cast<int>(use.units))) {
      throw std::logic_error("could not take " + use.itemId + " after checking the inventory");
    }
  }
}

// Level rows {"Id", "RequiredExperience", "Prices"} by rising experience.
nlohmann::json SortedRows(nlohmann::json rows) {
  if (!rows.is_array()) return nlohmann::json::array();
  nlohmann::json kept = nlohmann::json::array();
  for (auto& row : rows) {
    if (row.is_object() && row.contains("Id") && row["Id"].is_number_integer()) kept.push_back(row);
  }
  std::stable_sort(kept.begin(), kept.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
    return a.value("RequiredExperience", std::int64_t{0}) < b.value("RequiredExperience", std::int64_t{0});
  });
  return kept;
}

nlohmann::json RowsOfRarity(const nlohmann::json& table, int rarity) {
  for (const auto& entry : table.value("LevelsByRarity", nlohmann::json::array())) {
    if (entry.is_object() && entry.value("Rarity", -1) == rarity)
      return SortedRows(entry.value("Levels", nlohmann::json::array()));
  }
  return nlohmann::json::array();
}

// The experience at which maxLevel is reached. With levels 2, 3 and 4 at 100, 250 and 500 and a
// maxLevel of 3, the cap is 250.
std::int64_t CapExperience(const nlohmann::json& rows, int maxLevel) {
  std::int64_t cap = 0;
  for (const auto& row : rows) {
    if (row.value("Id", 0) <= maxLevel) cap = std::max(cap, row.value("RequiredExperience", std::int64_t{0}));
  }
  return cap;
}

// The highest level whose requirement is met, starting from 1 and cut to maxLevel. In the same
// table 249 experience is level 2 and 250 is level 3.
int LevelFor(const nlohmann::json& rows, std::int64_t experience, int maxLevel) {
  int level = 1;
  for (const auto& row : rows) {
    if (row.value("RequiredExperience", std::int64_t{0}) <= experience) level = std::max(level, row.value("Id", 1));
  }
  return std::min(level, maxLevel);
}

// The prices of every level passed on the way from `from` (exclusive) to `to` (inclusive).
nlohmann::json PricesBetween(const nlohmann::json& rows, int from, int to) {
  nlohmann::json prices = nlohmann::json::array();
  for (const auto& row : rows) {
    const int id = row.value("Id", 0);
    if (id <= from || id > to) continue;
    for (const auto& price : row.value("Prices", nlohmann::json::array())) prices.push_back(price);
  }
  return prices;
}

// A returned text also proves that the argument is present and an object, which lets callers use
// argument->contains right after testing the result.
std::optional<std::string> TextMember(const std::optional<nlohmann::json>& argument, const char* key) {
  if (!argument || !argument->is_object() || !argument->contains(key) || !(*argument)[key].is_string())
    return std::nullopt;
  return (*argument)[key].get<std::string>();
}

int RarityOf(CloudScriptContext& context, const std::string& itemId) {
  return wire::IntIn(context.CustomData(itemId), "Rarity", 0, 100).value_or(0);
}

// Steps of one rarity by rising Id. Raise reads a dancer's level limit from them and
// QualificationFor the shard thresholds, which it expects to rise along with the ids.
nlohmann::json QualificationRows(CloudScriptContext& context, int rarity) {
  const auto table = context.TitleJson("CharactersQualifications", nlohmann::json::object());
  for (const auto& entry : table.value("RarityQualifications", nlohmann::json::array())) {
    if (!entry.is_object() || entry.value("Rarity", -1) != rarity) continue;
    auto rows = entry.value("Qualifications", nlohmann::json::array());
    std::stable_sort(rows.begin(), rows.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
      return a.value("Id", 0) < b.value("Id", 0);
    });
    return rows;
  }
  return nlohmann::json::array();
}

// Which track a raise works on and where its numbers live.
enum class Track { DancerLevel, DancerAbility, Staff };

// One routine for three tracks: the switch picks table, item class, keys and limit, and the rest
// is shared. An answer of false is committed like a success, so the checks that end in one have to
// stand before items are taken or the record is written.
CloudScriptOutcome Raise(CloudScriptContext& context, const std::optional<nlohmann::json>& argument, Track track) {
  const auto instanceId = TextMember(argument, "CharacterId");
  if (!instanceId || !argument->contains("TrainDrinks")) {
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "CharacterId and TrainDrinks are required");
  }
  const bool staff = track == Track::Staff;
  const char* sub = staff ? PlayerDocument::Personnel : PlayerDocument::Characters;
  PlayerDocument document(context.Db(), context.Player());
  auto records = document.Read(sub);
  const int index = PlayerDocument::Find(records, *instanceId);
  if (index < 0) {
    context.Log("No such " + std::string(staff ? "staff member" : "dancer"));
    return CloudScriptOutcome::Answer(false);
  }
  auto& record = records[index];
  const auto itemId = record.value("Id", std::string());
  nlohmann::json rows;
  int maxLevel = 0;
  const char* itemClass = "TrainDrink";
  const char* levelKey = "L";
  const char* experienceKey = "E";
  // Points at the object holding level and experience: the dancer's record itself, or the nested
  // "EM" for staff. It and record refer into records, so records must not be replaced or resized
  // before the write.
  nlohmann::json* numbers = &record;
  switch (track) {
  case Track::DancerLevel: {
    const int rarity = RarityOf(context, itemId);
    rows = RowsOfRarity(context.ServerJson("CharacterLevelingTable", nlohmann::json::object()), rarity);
    maxLevel = rows.empty() ? 1 : rows.back().value("Id", 1);
    const int step = record.value("Q", 0);
    // The qualification step can hold the level below the table's top: with a table up to 50 and a
    // MaxLevel of 20 for the step, 20 counts. A step without a row sets no limit.
    for (const auto& row : QualificationRows(context, rarity)) {
      if (row.value("Id", -1) == step) maxLevel = std::min(maxLevel, row.value("MaxLevel", maxLevel));
    }
    break;
  }
  case Track::DancerAbility:
    rows = SortedRows(context.TitleJson("AbilityLevelsTable", nlohmann::json::array()));
    maxLevel = rows.empty() ? 1 : rows.back().value("Id", 1);
    itemClass = "AbilityTrainDrink";
    levelKey = "AL";
    experienceKey = "AE";
    break;
  case Track::Staff: {
    // Staff without training data start at level 1 with no experience. The default is made before
    // numbers is pointed at it, and it is saved only if the raise goes through.
    if (!record.contains("EM") || !record["EM"].is_object()) record["EM"] = {{"L", 1}, {"E", 0}, {"R", 0}};
    numbers = &record["EM"];
    const int rarity = numbers->value("R", 0);
    rows = RowsOfRarity(context.ServerJson("PersonnelLevelingTable", nlohmann::json::object()), rarity);
    maxLevel = rows.empty() ? 1 : rows.back().value("Id", 1);
    for (const auto& cap : context.TitleJson("PersonnelConstants", nlohmann::json::object())
                               .value("RarityLevels", nlohmann::json::array())) {
      if (cap.is_object() && cap.value("Rarity", -1) == rarity)
        maxLevel = std::min(maxLevel, cap.value("MaxLevel", maxLevel));
    }
    itemClass = "PersonnelTrainDrink";
    break;
  }
  }
  if (rows.empty()) {
    context.Log("No leveling table for this item");
    return CloudScriptOutcome::Answer(false);
  }
  const int level = numbers->value(levelKey, 1);
  const std::int64_t experience = numbers->value(experienceKey, std::int64_t{0});
  Plan plan;
  switch (
      MakePlan(context, (*argument)["TrainDrinks"], itemClass, {}, experience, CapExperience(rows, maxLevel), plan)) {
  case PlanError::Malformed:
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "TrainDrinks must list up to ten {Id, Amount}");
  case PlanError::NotUsable: return CloudScriptOutcome::Answer(false);
  case PlanError::None: break;
  }
  if (plan.uses.empty()) {
    context.Log("Already at the highest level");
    return CloudScriptOutcome::Answer(false);
  }
  // A stored level above what the table gives is kept, so a raise never lowers it. Experience can
  // also rise without a new level.
  const int newLevel = std::max(level, LevelFor(rows, plan.experience, maxLevel));
  // The levels passed are paid for first; without the money nothing is used up.
  if (!context.Pay(PricesBetween(rows, level, newLevel))) {
    context.Log("The level prices cannot be paid");
    return CloudScriptOutcome::Answer(false);
  }
  Consume(context, plan);
  (*numbers)[levelKey] = newLevel;
  (*numbers)[experienceKey] = plan.experience;
  document.Write(sub, records);
  context.Log("Level " + std::to_string(level) + " -> " + std::to_string(newLevel));
  // Chosen by the level reached, not by the levels passed: a raise ending at 3 names both
  // LevelUpLevel counters. The daily counter is named even when only the experience rose.
  std::vector<std::string> counters;
  switch (track) {
  case Track::DancerLevel:
    if (newLevel >= 2) counters.push_back("LevelUpLevel2");
    if (newLevel >= 3) counters.push_back("LevelUpLevel3");
    counters.push_back("DailyLevelUpCharacter2");
    break;
  case Track::DancerAbility: counters.push_back("DailyLevelUpAbility"); break;
  case Track::Staff: counters.push_back("DailyLevelUpPersonnel"); break;
  }
  QuestCounters(context.Player()).Count(counters);
  return CloudScriptOutcome::Answer(true);
}

CloudScriptOutcome RaiseCharacterExperienceLevel(CloudScriptContext& context,
                                                 const std::optional<nlohmann::json>& argument) {
  return Raise(context, argument, Track::DancerLevel);
}

CloudScriptOutcome RaiseCharacterAbilityLevel(CloudScriptContext& context,
                                              const std::optional<nlohmann::json>& argument) {
  return Raise(context, argument, Track::DancerAbility);
}

CloudScriptOutcome RaisePersonnelExperienceLevel(CloudScriptContext& context,
                                                 const std::optional<nlohmann::json>& argument) {
  return Raise(context, argument, Track::Staff);
}

// The step reached by a shard total: the row it equals, else the one before the first row above it,
// else the last row.
int QualificationFor(const nlohmann::json& rows, std::int64_t shards) {
  for (const auto& row : rows) {
    const auto required = row.value("ShardsRequired", std::int64_t{0});
    if (required == shards) return row.value("Id", 0);
    // With 10 shards for step 1 and 30 for step 2, 20 shards stop at step 2 and give 1, while 5
    // shards stop at step 1 and give 0. This takes the ids as consecutive.
    if (required > shards) return std::max(0, row.value("Id", 0) - 1);
  }
  return rows.empty() ? 0 : rows.back().value("Id", 0);
}

CloudScriptOutcome RaiseCharacterQualification(CloudScriptContext& context,
                                               const std::optional<nlohmann::json>& argument) {
  const auto instanceId = TextMember(argument, "CharacterId");
  if (!instanceId || !argument->contains("Shards")) {
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "CharacterId and Shards are required");
  }
  PlayerDocument document(context.Db(), context.Player());
  auto dancers = document.Read(PlayerDocument::Characters);
  const int index = PlayerDocument::Find(dancers, *instanceId);
  // A negative answer carries the numbers as stored, so the caller still learns the current state;
  // an unknown dancer is reported with zeros.
  auto refused = [&](int step, std::int64_t shards) {
    return CloudScriptOutcome::Answer({{"WasRaised", false}, {"Experience", shards}, {"Qualification", step}});
  };
  if (index < 0) return refused(0, 0);
  auto& dancer = dancers[index];
  const int step = dancer.value("Q", 0);
  const std::int64_t shards = dancer.value("QE", std::int64_t{0});
  const auto itemId = dancer.value("Id", std::string());
  const auto rows = QualificationRows(context, RarityOf(context, itemId));
  if (rows.empty()) return refused(step, shards);
  const std::int64_t cap = rows.back().value("ShardsRequired", std::int64_t{0});
  const auto danceType = context.CustomData(itemId).value("DanceType", std::string());
  Plan plan;
  switch (MakePlan(context, (*argument)["Shards"], "Shard", danceType, shards, cap, plan)) {
  case PlanError::Malformed:
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "Shards must list up to ten {Id, Amount}");
  case PlanError::NotUsable: return refused(step, shards);
  case PlanError::None: break;
  }
  if (plan.uses.empty()) return refused(step, shards);
  Consume(context, plan);
  const int newStep = std::max(step, QualificationFor(rows, plan.experience));
  dancer["Q"] = newStep;
  dancer["QE"] = plan.experience;
  document.Write(PlayerDocument::Characters, dancers);
  return CloudScriptOutcome::Answer({{"WasRaised", true}, {"Experience", plan.experience}, {"Qualification", newStep}});
}

CloudScriptOutcome LevelingTable(CloudScriptContext& context, const char* key) {
  auto table = context.ServerJson(key, nlohmann::json::object());
  if (!table.is_object() || !table.contains("LevelsByRarity")) table = {{"LevelsByRarity", nlohmann::json::array()}};
  return CloudScriptOutcome::Answer(table);
}

CloudScriptOutcome GetCharacterLevelingData(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  return LevelingTable(context, "CharacterLevelingTable");
}

CloudScriptOutcome GetPersonnelLevelingData(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  return LevelingTable(context, "PersonnelLevelingTable");
}

} // namespace

// The keys are the FunctionName values that LocalServer::ExecuteCloudScript looks up, so renaming
// one cuts off its callers.
void LevelingRules::Register(CloudScriptTable& table) {
  table["raiseCharacterExperienceLevel"] = RaiseCharacterExperienceLevel;
  table["raiseCharacterAbilityLevel"] = RaiseCharacterAbilityLevel;
  table["raisePersonnelExperienceLevel"] = RaisePersonnelExperienceLevel;
  table["raiseCharacterQualification"] = RaiseCharacterQualification;
  table["getCharacterLevelingData"] = GetCharacterLevelingData;
  table["getPersonnelLevelingData"] = GetPersonnelLevelingData;
}

} // namespace platform::playfab
