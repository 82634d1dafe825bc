/*
 * Keeps the picked dancers as instance ids and resolves them against the owned list on each read,
 * so a change to either list shows at once. Attribute sums, power and the main dancer start from
 * the picks, while the strongest couple is ranked from all owned dancers. Owned entries may be
 * null and a picked id may match nobody, so results are tested before use. The avatar key is the
 * exception to reading afresh: it is chosen once and then kept.
 */
#include "progression/players/BasePlayer.h"

#include "foundation/extensions/CollectionExtensions.h"
#include "foundation/extensions/StringExtensions.h"
#include "progression/backend/IAccountBackend.h"
#include "progression/catalog/ItemsCatalog.h"

#include <algorithm>

namespace Marivel {

using Common::Extensions::CollectionExtensions;
using Data::TableDatabase::Records::BuffType;

// Leaves ExperienceModel null, unlike the full constructor, so code that reads the level must test
// it first.
BasePlayer::BasePlayer(std::string name) : playerName(std::move(name)) {}

BasePlayer::BasePlayer(std::string id, std::string name, Sexes sexValue, int level, int experience,
                       std::vector<std::string> currentCharacters, std::vector<CharacterPtr> characters,
                       std::vector<PersonnelPtr> personnel)
    : CurrentCharacters(std::move(currentCharacters)), Characters(std::move(characters)),
      Personnel(std::move(personnel)), ExperienceModel(std::make_shared<PlayerExperienceModel>(level, experience)),
      playerId(std::move(id)), playerName(std::move(name)), sex(sexValue) {}

void BasePlayer::SetCurrentCharacters(const std::vector<std::string>& newCurrentCharacters) {
  // Saved before the overwrite, and only one step deep: picks going from A to B to C leave B here.
  PreviousCurrentCharacters = CurrentCharacters;
  CurrentCharacters = std::vector<std::string>(newCurrentCharacters.begin(), newCurrentCharacters.end());
  // Raised last so that listeners already read the new picks.
  OnCurrentCharacterChangedEvent.Invoke();
}

// Does nothing before the first SetCurrentCharacters call. The saved picks are not cleared, so
// calling it twice gives the same result.
void BasePlayer::SetBackPreviousCurrentCharacters() {
  if (PreviousCurrentCharacters.has_value()) {
    CurrentCharacters = *PreviousCurrentCharacters;
  }
}

void BasePlayer::SetCurrentBuffs(const std::vector<std::shared_ptr<BuffInventoryItem>>& buffs) {
  CurrentBuffs = std::vector<std::shared_ptr<BuffInventoryItem>>(buffs.begin(), buffs.end());
}

std::vector<BasePlayer::CharacterPtr> BasePlayer::GetCurrentCharacters() const {
  std::vector<CharacterPtr> result;
  result.reserve(CurrentCharacters.size());
  // Order and positions follow the picks: "a" and "x" with only "a" owned give the dancer "a",
  // then nullptr.
  for (const auto& id : CurrentCharacters) {
    result.push_back(GetCharacter(id));
  }
  return result;
}

BasePlayer::CharacterPtr BasePlayer::GetCharacter(const std::string& instanceId) const {
  for (const auto& character : Characters) {
    if (character != nullptr && character->InstanceId == instanceId) {
      return character;
    }
  }
  return nullptr;
}

// A missing character, record or custom data each end in Sexes::None, so callers need no test of
// their own.
Sexes BasePlayer::RecordSex(const CharacterPtr& character) {
  const auto record = character != nullptr ? character->GetCharacterRecord() : nullptr;
  const auto* data = record != nullptr ? record->CustomData() : nullptr;
  return data != nullptr ? data->Sex : Sexes::None;
}

BasePlayer::CharacterPtr BasePlayer::MainCharacter() const {
  for (const auto& character : GetCurrentCharacters()) {
    // The null test matters: RecordSex gives None for nullptr, which would match a player whose
    // sex is not set and end the search too early.
    if (character != nullptr && RecordSex(character) == sex) {
      return character;
    }
  }
  return nullptr;
}

// Walks the owned list rather than the picks, so the ids come in owned order and an unowned pick
// adds nothing. Picks are matched by InstanceId, but the catalog is asked by Id.
std::vector<std::shared_ptr<CharacterInventoryItem>> BasePlayer::GetCurrentCharactersRecords() const {
  std::vector<std::string> ids;
  for (const auto& character : Characters) {
    if (character != nullptr && std::find(CurrentCharacters.begin(), CurrentCharacters.end(), character->InstanceId) !=
                                    CurrentCharacters.end()) {
      ids.push_back(character->Id);
    }
  }
  return ItemsCatalog::GetItemsByIds<CharacterInventoryItem>(ids);
}

BasePlayer::PersonnelPtr BasePlayer::GetPersonnelByInstanceId(const std::string& instanceId) const {
  for (const auto& staff : Personnel) {
    if (staff != nullptr && StringExtensions::EqualsIgnoreCase(staff->InstanceId, instanceId)) {
      return staff;
    }
  }
  return nullptr;
}

// The character must not be null; GetStrongestCouple filters its list before calling this.
int BasePlayer::Strength(const CharacterPtr& character) {
  return character->GetAllDanceAttributes().TotalAttributes().TotalAttributes();
}

std::vector<BasePlayer::CharacterPtr> BasePlayer::GetStrongestCouple() const {
  std::vector<CharacterPtr> owned;
  for (const auto& character : Characters) {
    if (character != nullptr) {
      owned.push_back(character);
    }
  }
  // Counts dancers of any sex, so two of the same sex pass and give a list of one.
  if (owned.size() < 2) {
    return {};
  }
  // Strength is worked out once per dancer here, not again in each comparison of the sort.
  std::vector<std::pair<int, CharacterPtr>> ranked;
  for (const auto& character : owned) {
    ranked.emplace_back(Strength(character), character);
  }
  // A stable sort, so dancers of equal strength keep their order in Characters.
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<CharacterPtr> couple;
  std::vector<Sexes> seen;
  // Takes the first dancer met for each sex value: strengths 70 and 60 of one sex and 50 of the
  // other give 70 and 50. None counts as a value of its own, so do not rely on a size of two.
  for (const auto& [strength, character] : ranked) {
    const Sexes characterSex = RecordSex(character);
    if (std::find(seen.begin(), seen.end(), characterSex) == seen.end()) {
      seen.push_back(characterSex);
      couple.push_back(character);
    }
  }
  return couple;
}

// Sums the strongest couple of all owned dancers, whatever is picked. The couple holds no null, so
// none is tested for.
Social::DanceAttributes BasePlayer::GetAllDanceAttributes() const {
  Social::DanceAttributes sum;
  for (const auto& character : GetStrongestCouple()) {
    sum = sum + character->GetAllDanceAttributes();
  }
  return sum;
}

Social::DanceAttributes BasePlayer::GetDanceAttributes(DanceType danceType) const {
  Social::DanceAttributes sum;
  for (const auto& character : GetCurrentCharacters()) {
    if (character != nullptr) {
      sum = sum + character->GetDanceAttributes(danceType);
    }
  }
  return sum;
}

// Built on GetDefaultAttributes, where Strength uses GetAllDanceAttributes, so the two numbers are
// not interchangeable.
int BasePlayer::GetPowerOfCurrentCharacters() const {
  int power = 0;
  for (const auto& character : GetCurrentCharacters()) {
    if (character != nullptr) {
      power += character->GetDefaultAttributes().TotalAttributes().TotalAttributes();
    }
  }
  return power;
}

float BasePlayer::GetDefaultBuffValue(BuffType type) {
  switch (type) {
  case BuffType::Perfect:
  case BuffType::Miss: return 0.0f;
  // A buff type added later gets 1 unless it has its own case.
  default: return 1.0f;
  }
}

// Buffs of one type do not stack: 1.5 followed by 2 gives 1.5.
float BasePlayer::GetBuffValue(BuffType type) const {
  for (const auto& buff : CurrentBuffs) {
    const auto* data = buff != nullptr ? buff->CustomData() : nullptr;
    if (data != nullptr && data->BuffType == type) {
      return data->Value;
    }
  }
  return GetDefaultBuffValue(type);
}

std::string BasePlayer::GetIconAddressableForAvatar() {
  // A key already set is returned as it is, so new picks do not change the avatar while
  // AvatarAddressable is filled.
  if (!AvatarAddressable.empty()) {
    return AvatarAddressable;
  }
  const auto picked = [this](std::size_t index) {
    return index < CurrentCharacters.size() ? GetCharacter(CurrentCharacters[index]) : nullptr;
  };
  const auto main = MainCharacter();
  // The key is still empty here, so the choice is tried again on the next call.
  if (main == nullptr) {
    return AvatarAddressable;
  }
  const auto first = picked(0);
  const auto second = picked(1);
  const Sexes mainSex = RecordSex(main);
  const auto icon = [](const CharacterPtr& character) {
    const auto record = character->GetCharacterRecord();
    const auto* data = record != nullptr ? record->CustomData() : nullptr;
    return data != nullptr ? data->IconAddressable : std::string();
  };
  // Only the first two picks are looked at; a main dancer in third place leaves the key empty.
  if (first != nullptr && RecordSex(first) == mainSex) {
    AvatarAddressable = icon(first);
  } else if (second != nullptr && RecordSex(second) == mainSex) {
    AvatarAddressable = icon(second);
  }
  // An empty key is not sent, and a player without a backend just keeps the key locally.
  if (!AvatarAddressable.empty() && backend != nullptr) {
    backend->UpdateUserAvatar(AvatarAddressable);
  }
  return AvatarAddressable;
}

std::string BasePlayer::ToString() const {
  return "PlayerId: " + playerId + ", PlayerName: " + playerName + ", Sex: " + std::string(Common::EnumName(sex)) +
         ", CurrentCharacters: " + CollectionExtensions::ToStringWithSeparator(CurrentCharacters, " ") + ", " +
         "Characters: " + CollectionExtensions::ToStringWithSeparator(Characters, " ") +
         ", Personnel: " + CollectionExtensions::ToStringWithSeparator(Personnel, " ") +
         ", CurrentBuffs: " + std::to_string(CurrentBuffs.size()) + ", IsBot: " + (IsBot() ? "True" : "False");
}

} // namespace Marivel
