/*
 * Builds room bots whose level, dancers and staff are drawn at random around a reference account.
 * The creation path checks that the catalog has dancers of both sexes, draws a sex and name, then
 * a level, then optional staff for each dancer, then one female and one male dancer. Staff comes
 * before dancers because a dancer stores the instance ids of its staff, and staff draws depend on
 * the bot's level. Used names, the reference account and the staff list live in one shared state
 * that lasts until Reset.
 */
#include "multiplayer/bots/MultiplayerBotFactory.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "engine/random/Random.h"
#include "engine/core/Check.h"
#include "engine/random/Guid.h"
#include "foundation/common/EnumNames.h"
#include "multiplayer/bots/MultiplayerBot.h"
#include "multiplayer/lobby/NetworkingLobby.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/catalog/PersonnelInventoryItem.h"
#include "progression/leveling/ExperienceTable.h"
#include "multiplayer/settings/MultiplayerSettings.h"
#include "progression/account/PlayerAccount.h"

#include <algorithm>
#include <optional>

namespace Marivel {
namespace {

// State kept between calls. Assigning a fresh State clears all of it at once, so a field added
// here is covered by Reset without further code.
struct State {
  std::vector<std::string> usedMaleNames;
  std::vector<std::string> usedFemaleNames;
  std::shared_ptr<PlayerAccount> playerAccount;
  // Empty until the first staff lookup. The optional tells "not loaded yet" from "loaded, but the
  // catalog has none", so an empty result is not fetched again.
  std::optional<std::vector<std::shared_ptr<PersonnelInventoryItem>>> allAvailablePersonnel;
};

// A function-local static is built on first use, so the state is ready whichever caller comes
// first.
State& Get() {
  static State state;
  return state;
}

// Uniform in [minInclusive, maxExclusive); the lower bound when the range is empty or reversed.
int Draw(int minInclusive, int maxExclusive) { return engine::Random::Range(minInclusive, maxExclusive); }

// A lower bound drawn around the local player never goes below 1.
int ClampedLower(int value) { return value < 2 ? 1 : value; }

// Asks the catalog once and keeps the list. The returned reference points into the shared state
// and must not be held across Reset.
const std::vector<std::shared_ptr<PersonnelInventoryItem>>& AllAvailablePersonnel() {
  auto& personnel = Get().allAvailablePersonnel;
  if (!personnel) {
    personnel = ItemsCatalog::GetAllItemsOfType<PersonnelInventoryItem>(ItemType::Personnel);
  }
  return *personnel;
}

// Only items with custom data pass, so callers may read CustomData() of a returned item without
// another check. The list is built anew on each call.
std::vector<std::shared_ptr<CharacterInventoryItem>> CatalogDancers(Sexes sex) {
  std::vector<std::shared_ptr<CharacterInventoryItem>> dancers;
  for (const auto& item : ItemsCatalog::GetAllItemsOfType<CharacterInventoryItem>(ItemType::Character)) {
    if (item->CustomData() && item->CustomData()->Sex == sex) {
      dancers.push_back(item);
    }
  }
  return dancers;
}

// Takes the first match in the account's order, not the strongest dancer. Null entries and dancers
// without a catalog record or custom data are passed over; nullptr means that no dancer of this
// sex qualifies.
BasePlayer::CharacterPtr ReferenceDancer(const PlayerAccount& reference, Sexes sex) {
  for (const auto& character : reference.Characters) {
    const auto record = character ? character->GetCharacterRecord() : nullptr;
    if (record && record->CustomData() && record->CustomData()->Sex == sex) {
      return character;
    }
  }
  return nullptr;
}

// Draws at most one staff member per type. A type is left out when the bot's level is below its
// slot's unlock level, when the random draw fails, or when the catalog has no such staff, so the
// result can be empty.
std::vector<BasePlayer::PersonnelPtr> CreatePersonnelForCharacter(int botLevel) {
  std::vector<BasePlayer::PersonnelPtr> set;
  const LevelingTable& table = ExperienceTable::PersonnelLevelingTable();
  for (const PersonnelType type :
       {PersonnelType::Agent, PersonnelType::Manager, PersonnelType::Assistant, PersonnelType::Coach}) {
    if (botLevel < table.Settings.GetLevelToUnlockSlot(type)) {
      continue;
    }
    if (engine::Random::Value() <= 0.5f) {
      continue;
    }
    // GetRandomPersonnel returns only items with custom data, which is why the rarity can be read
    // below once the null check has passed.
    const auto item = MultiplayerBotFactory::GetRandomPersonnel(type);
    if (!item) {
      engine::Debug::LogWarning("[MultiplayerBotFactory] No " + Common::EnumName(type) + " in the catalog");
      continue;
    }
    const int rarity = item->CustomData()->Rarity;
    const int level = Draw(1, table.GetMaxPossibleLevel(rarity));
    const LevelingUpData* row = ExperienceTable::GetPersonnelLevelingUpData(rarity, level);
    // Each member gets a new instance id. The dancer refers to its staff by that id, not by the
    // catalog item id, which two bots may share.
    set.push_back(std::make_shared<PersonnelSaveData>(item->Item().ItemId, engine::Guid::NewText(), level,
                                                      row ? row->RequiredExperience : 0));
  }
  return set;
}

// Needs at least one catalog dancer of this sex, since the pick below indexes the list directly;
// CreateMultiplayerBot checks this before calling. The staff must already exist, because its
// instance ids become the dancer's equipment.
BasePlayer::CharacterPtr CreateCharacterForBot(Sexes sex, const std::vector<BasePlayer::PersonnelPtr>& staff,
                                               const MultiplayerSettings& settings, const PlayerAccount& reference) {
  const auto referenceDancer = ReferenceDancer(reference, sex);
  // A dancer returned by ReferenceDancer had a record with custom data, so the rarity can be read
  // whenever the record is present.
  const auto referenceRecord = referenceDancer ? referenceDancer->GetCharacterRecord() : nullptr;
  // Without a dancer of this sex the player's own levels start from the bottom.
  const int referenceRarity = referenceRecord ? referenceRecord->CustomData()->Rarity : 1;
  const int referenceLevel = referenceDancer ? referenceDancer->ExperienceModel.Level : 1;
  const int referenceAbility = referenceDancer ? referenceDancer->AbilityExperienceModel.Level : 1;

  const LevelingTable& leveling = ExperienceTable::CharacterLevelingTable();
  const int rarity = Draw(ClampedLower(referenceRarity - settings.BotBottomRarityDifference),
                          std::min(referenceRarity + settings.BotTopRarityDifference, leveling.GetMaxPossibleRarity()));
  const auto dancers = CatalogDancers(sex);
  const auto item = dancers[static_cast<std::size_t>(Draw(0, static_cast<int>(dancers.size())))];

  // The upper bound is exclusive. With a reference level of 10, differences of 3 below and 2 above
  // and a cap of 30, this is Draw(7, 12), which gives 7 to 11. With a reference level of 2 the
  // lower bound would be -1 and is raised to 1.
  const int level =
      Draw(ClampedLower(referenceLevel - settings.BotBottomLevelDifference),
           std::min(referenceLevel + settings.BotTopLevelDifference, leveling.GetMaxPossibleLevel(rarity)));
  const LevelingUpData* levelRow = leveling.GetLevelingUpDataForLevel(level, rarity);

  // The highest ability is found by scanning all rows, so the table need not be sorted. An empty
  // table leaves it at 1.
  int highestAbility = 1;
  for (const auto& row : ExperienceTable::AbilityLevels()) {
    highestAbility = std::max(highestAbility, row.Id);
  }
  const int ability = Draw(ClampedLower(referenceAbility - settings.BotBottomAbilityDifference),
                           std::min(referenceAbility + settings.BotTopAbilityDifference, highestAbility));
  // Stays 0 when no row carries the drawn ability level.
  int abilityExperience = 0;
  for (const auto& row : ExperienceTable::AbilityLevels()) {
    if (row.Id == ability) {
      abilityExperience = row.RequiredExperience;
      break;
    }
  }

  std::vector<std::string> equipment;
  for (const auto& member : staff) {
    equipment.push_back(member->InstanceId);
  }
  const Social::SaveData::CharacterSaveData data(engine::Guid::NewText(), item->Item().ItemId, level,
                                                 levelRow ? levelRow->RequiredExperience : 0, ability,
                                                 abilityExperience, std::move(equipment));
  return std::make_shared<Character>(data);
}

// Registered during static initialization, so the reset is known without anyone calling into the
// factory first.
const bool registered = engine::StaticResets::Register("MultiplayerBotFactory", [] { MultiplayerBotFactory::Reset(); });

} // namespace

const std::vector<std::string>& MultiplayerBotFactory::MaleBotsNames() {
  static const std::vector<std::string> names{"Breakbeat", "DJ Voltage", "Moonwalker", "Bassline", "Kid Groove",
                                              "Neon Rex",  "Spinback",   "Lockstep",   "Flashfoot"};
  return names;
}

const std::vector<std::string>& MultiplayerBotFactory::FemaleBotsNames() {
  static const std::vector<std::string> names{"Glitter",   "Miss Tempo", "Starlight", "Velvet", "Roxy Beat",
                                              "Pirouette", "Disco Dee",  "Luna Step", "Shimmer"};
  return names;
}

Sexes MultiplayerBotFactory::GetRandomSex() { return engine::Random::Value() >= 0.5f ? Sexes::Male : Sexes::Female; }

// Picks among the names of this sex not yet handed out. The list of free names is never empty,
// because the used list is cleared as soon as it holds them all.
std::string MultiplayerBotFactory::GetRandomName(Sexes sex) {
  const auto& names = sex == Sexes::Male ? MaleBotsNames() : FemaleBotsNames();
  auto& used = sex == Sexes::Male ? Get().usedMaleNames : Get().usedFemaleNames;
  std::vector<std::string> free;
  for (const auto& name : names) {
    if (std::find(used.begin(), used.end(), name) == used.end()) {
      free.push_back(name);
    }
  }
  const std::string name = free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
  used.push_back(name);
  // The ninth draw of nine names fills the list and empties it at once, so the tenth draw chooses
  // from all nine again and may even repeat the ninth name.
  if (used.size() >= names.size()) {
    used.clear();
  }
  return name;
}

std::shared_ptr<PersonnelInventoryItem> MultiplayerBotFactory::GetRandomPersonnel(PersonnelType type) {
  std::vector<std::shared_ptr<PersonnelInventoryItem>> matching;
  for (const auto& item : AllAvailablePersonnel()) {
    if (item->CustomData() && item->CustomData()->PersonnelType == type) {
      matching.push_back(item);
    }
  }
  return matching.empty() ? nullptr : matching[static_cast<std::size_t>(Draw(0, static_cast<int>(matching.size())))];
}

// Returns nullptr when no dancer of this sex has exactly this rarity; no neighbouring rarity is
// tried.
std::shared_ptr<CharacterInventoryItem> MultiplayerBotFactory::GetRandomCharacterItemWithRarity(Sexes sex, int rarity) {
  std::vector<std::shared_ptr<CharacterInventoryItem>> matching;
  for (const auto& item : CatalogDancers(sex)) {
    if (item->CustomData()->Rarity == rarity) {
      matching.push_back(item);
    }
  }
  return matching.empty() ? nullptr : matching[static_cast<std::size_t>(Draw(0, static_cast<int>(matching.size())))];
}

std::shared_ptr<MultiplayerBot> MultiplayerBotFactory::CreateMultiplayerBot(BotDifficultyLevel difficulty) {
  const NetworkingLobby* lobby = NetworkingLobby::Instance();
  CHECK_OR_RETURN(lobby->MultiplayerSettings() != nullptr, nullptr);
  // The account is read from the lobby once and then reused for later bots until Reset drops it.
  if (!Get().playerAccount) {
    Get().playerAccount = lobby->LocalPlayer();
  }
  CHECK_OR_RETURN(Get().playerAccount != nullptr, nullptr);
  return CreateMultiplayerBot(difficulty, *lobby->MultiplayerSettings(), *Get().playerAccount);
}

std::shared_ptr<MultiplayerBot> MultiplayerBotFactory::CreateMultiplayerBot(BotDifficultyLevel difficulty,
                                                                            const MultiplayerSettings& settings,
                                                                            const PlayerAccount& reference) {
  // Each bot carries one dancer of each sex whatever its own sex, so both lists must have entries.
  // Checking before GetRandomName also means a failed call uses up no name.
  if (CatalogDancers(Sexes::Female).empty() || CatalogDancers(Sexes::Male).empty()) {
    engine::Debug::LogError("[MultiplayerBotFactory] The catalog lacks dancers of one sex: no bot");
    return nullptr;
  }
  const Sexes sex = GetRandomSex();
  std::string name = GetRandomName(sex);

  const auto& levels = ExperienceTable::PlayerExperienceLevels();
  int highestLevel = 1;
  for (const auto& row : levels) {
    highestLevel = std::max(highestLevel, row.Id);
  }
  // An account without an experience model counts as level 1.
  const int playerLevel = reference.ExperienceModel ? reference.ExperienceModel->Level : 1;
  const int level = Draw(ClampedLower(playerLevel - settings.BotBottomLevelDifference),
                         std::min(playerLevel + settings.BotTopLevelDifference, highestLevel));
  const LevelingUpData* levelRow = ExperienceTable::GetPlayerExperienceLevel(level);
  const int experience = levelRow ? levelRow->RequiredExperience : 0;

  std::vector<BasePlayer::PersonnelPtr> maleSet;
  std::vector<BasePlayer::PersonnelPtr> femaleSet;
  if (settings.GeneratePersonnelForBots) {
    maleSet = CreatePersonnelForCharacter(level);
    femaleSet = CreatePersonnelForCharacter(level);
  }
  auto female = CreateCharacterForBot(Sexes::Female, femaleSet, settings, reference);
  auto male = CreateCharacterForBot(Sexes::Male, maleSet, settings, reference);
  // The bot owns the staff of both dancers in one list; the ids in each dancer's equipment tell
  // whose they are.
  std::vector<BasePlayer::PersonnelPtr> personnel = maleSet;
  personnel.insert(personnel.end(), femaleSet.begin(), femaleSet.end());

  // Both new dancers are also the bot's current ones, listed by instance id in the same female,
  // male order as the characters passed below.
  std::vector<std::string> picked{female->InstanceId, male->InstanceId};
  return std::make_shared<MultiplayerBot>(engine::Guid::NewText(), std::move(name), sex, level, experience,
                                          std::move(picked), std::vector<BasePlayer::CharacterPtr>{female, male},
                                          std::move(personnel), difficulty);
}

void MultiplayerBotFactory::Reset() { Get() = State{}; }

} // namespace Marivel
