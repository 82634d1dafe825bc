/*
 * Copies what the backend reports into the player's wallet, inventory and progress, and answers
 * questions about them. An inventory refresh rebuilds the slots, turns new dancer and staff items
 * into owned records, saves those through the backend and then has the source items removed. A
 * lent friend's dancer is held beside the owned ones, and both the lookup and the saved couple
 * take it into account. Wallet queries go through optional currencies and the energy list, so an
 * account without a wallet gives null, false or zero instead of failing.
 */
#include "progression/account/PlayerAccount.h"

#include "engine/core/Debug.h"
#include "foundation/extensions/CollectionExtensions.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/timer/GlobalTimer.h"
#include "progression/backend/IAccountBackend.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/rewards/Resource.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Marivel {

using Common::Extensions::CollectionExtensions;

namespace {

template <typename R>
std::string Joined(const R& values) {
  return CollectionExtensions::ToStringWithSeparator(values, " ");
}

// Keeps the list the backend sent and logs it on one line under its name.
template <typename T>
void SetAndLog(std::vector<T>& member, std::vector<T> values, const char* name) {
  // The log reads the member, because the values have been moved out of the parameter by then.
  member = std::move(values);
  engine::Debug::Log(std::string(name) + ": " + Joined(member));
}

} // namespace

// Every currency and both energies start at zero but present. SetCurrencies updates only entries
// that exist, so one left out here would never receive its balance.
PlayerAccount::PlayerAccount(std::string playerName) : BasePlayer(std::move(playerName)) {
  SetSex(Sexes::None);
  Energy = {EnergyModel(EnergyType::PurpleEnergy, 0), EnergyModel(EnergyType::BlueEnergy, 0)};
  HardCurrency.emplace(ResourceType::HC, 0);
  StoryCurrency.emplace(ResourceType::SC, 0);
  ValleyCurrency.emplace(ResourceType::VC, 0);
  ArenaCurrency.emplace(ResourceType::AC, 0);
  SocialCurrency.emplace(ResourceType::SO, 0);
  TrackCurrency.emplace(ResourceType::TC, 0);
}

// The currencies stay unset and the energy list empty, so Currencies() returns an empty list and
// the balance checks answer false.
PlayerAccount::PlayerAccount(std::string playerId, std::string playerName, Sexes sex, int level, int experience,
                             std::vector<std::string> currentCharacters, std::vector<CharacterPtr> characters,
                             std::vector<PersonnelPtr> personnel)
    : BasePlayer(std::move(playerId), std::move(playerName), sex, level, experience, std::move(currentCharacters),
                 std::move(characters), std::move(personnel)) {}

void PlayerAccount::SetCompletedTutorialsIds(std::vector<int> ids) {
  SetAndLog(completedTutorialsIds, std::move(ids), "CompletedTutorialsIds");
}

// Copies only the positions both sides have. With 4 stored flags and 2 received, the first two
// change and the last two keep their values; received flags past the fourth are ignored.
void PlayerAccount::SetTutorialModeFinished(const std::vector<bool>& flags) {
  for (std::size_t i = 0; i < TutorialModeFinished.size() && i < flags.size(); ++i) {
    TutorialModeFinished[i] = flags[i];
  }
  engine::Debug::Log("TutorialModeFinished: " + Joined(TutorialModeFinished));
}

void PlayerAccount::SetCompletedChapters(std::vector<int> ids) {
  SetAndLog(CompletedChapters, std::move(ids), "CompletedChapters");
}

void PlayerAccount::SetCompletedLevels(std::vector<GameLevelSaveData> levels) {
  SetAndLog(CompletedLevels, std::move(levels), "CompletedLevels");
}

void PlayerAccount::SetUnlockedDanceValleyChapters(std::vector<int> ids) {
  SetAndLog(UnlockedDanceValleyChapters, std::move(ids), "UnlockDanceValleyChapters");
}

void PlayerAccount::SetFriends(std::vector<FriendInfoModel> friends) {
  SetAndLog(Friends, std::move(friends), "Friends");
}

void PlayerAccount::SetAskedForHelpFriends(std::vector<std::string> ids) {
  SetAndLog(AskedForHelpFriends, std::move(ids), "AskedForHelpFriends");
}

void PlayerAccount::SetMultiplayerStats(Marivel::MultiplayerStats stats) {
  MultiplayerStats = stats;
  engine::Debug::Log("MultiplayerStats: " + MultiplayerStats.ToString());
}

void PlayerAccount::SetIsNewlyCreatedAccount(bool value) {
  IsNewlyCreatedAccount = value;
  engine::Debug::Log(std::string("IsNewlyCreatedAccount: ") + (value ? "True" : "False"));
}

void PlayerAccount::SetTimedRewardsSaveData(TimedRewardsData saveData) {
  TimedRewardsSaveData = saveData;
  engine::Debug::Log(TimedRewardsSaveData.ToString());
}

// An existing model is updated in place, so whoever already shares the pointer sees the new level
// and experience.
void PlayerAccount::InitializeExperienceModel(int level, int experience) {
  if (ExperienceModel != nullptr) {
    ExperienceModel->SetLevel(level);
    ExperienceModel->SetExperience(experience);
  } else {
    ExperienceModel = std::make_shared<PlayerExperienceModel>(level, experience);
  }
}

// Runs in three stages: rebuild the slots and create missing records, count the saves to wait for,
// then start them. The slots are replaced completely, while the dancer and staff lists only grow
// here; dropping dancers is left to SetCharactersFromSave.
void PlayerAccount::SetInventory(const std::vector<InventoryItemInstance>& items, std::function<void()> callback) {
  Inventory.Clear();
  bool personnelAdded = false;
  bool charactersAdded = false;
  for (const auto& item : items) {
    // An item without a use count goes in as one piece.
    Inventory.AddItem(item.ItemInstanceId, item.ItemId, item.RemainingUses.value_or(1));
    const auto catalogItem = ItemsCatalog::GetItemById(item.ItemId);
    // An item the catalog doesn't know keeps its slot but can't be sorted into dancers or staff.
    if (catalogItem == nullptr) {
      continue;
    }
    const auto itemClass = ItemsCatalog::ParseItemClass(catalogItem->Item());
    if (itemClass == ItemType::Personnel) {
      // The instance id decides, not the item id: two copies of one item make two records, while
      // the same copy seen again on a later refresh makes none.
      if (GetPersonnelByInstanceId(item.ItemInstanceId) == nullptr) {
        Personnel.push_back(std::make_shared<PersonnelSaveData>(item.ItemId, item.ItemInstanceId, 1, 0));
        personnelAdded = true;
      }
    } else if (itemClass == ItemType::Character) {
      const bool owned = std::any_of(Characters.begin(), Characters.end(), [&](const CharacterPtr& character) {
        // Letter case is ignored here, whereas SetCharactersFromSave compares instance ids
        // exactly.
        return character != nullptr && StringExtensions::EqualsIgnoreCase(character->InstanceId, item.ItemInstanceId);
      });
      if (!owned) {
        Characters.push_back(std::make_shared<Character>(item.ItemId, item.ItemInstanceId));
        charactersAdded = true;
      }
    }
  }

  // Sums the amounts and not the slots, so one slot holding 3 counts as 3 when compared with the
  // number of records.
  const auto slotsTotal = [this](ItemType type) {
    int total = 0;
    for (const auto& slot : Inventory.Slots()) {
      const auto catalogItem = ItemsCatalog::GetItemById(slot->Id());
      if (catalogItem != nullptr && ItemsCatalog::ParseItemClass(catalogItem->Item()) == type) {
        total += slot->Amount();
      }
    }
    return total;
  };

  // Shared by the two save completions: the callback runs once, after the last one.
  struct Pending {
    // A plain int, so the save completions have to arrive on the same thread or be serialized.
    int count = 0;
    std::function<void()> callback;
    void Done() {
      if (--count == 0 && callback) {
        callback();
      }
    }
  };
  auto pending = std::make_shared<Pending>();
  pending->callback = std::move(callback);
  // Held while the saves are started, so a save answering at once cannot end the step early.
  pending->count = 1;
  // The success callbacks capture this shared pointer, which keeps the backend alive until they
  // have asked it to remove the items.
  const auto backendCall = backend;
  if (backendCall == nullptr && (personnelAdded || charactersAdded)) {
    engine::Debug::LogError("PlayerAccount.SetInventory: no backend to save new dancers or staff to");
  }

  // Both saves are counted before either starts, so the first to finish can't bring the count to
  // zero while the second is still to be sent.
  if (personnelAdded && backendCall != nullptr) {
    ++pending->count;
  }
  if (charactersAdded && backendCall != nullptr) {
    ++pending->count;
  }

  if (personnelAdded && backendCall != nullptr) {
    // The items are removed only once the save has succeeded. Until then they are the only source
    // the records can be made from again, so removing them earlier could lose staff when a save
    // fails.
    backendCall->SavePersonnel(
        Personnel,
        [pending, backendCall] {
          pending->Done();
          backendCall->RemoveAllPersonnelItems();
        },
        [pending](const std::string& error) {
          // The items stay in the inventory, so the next refresh makes the records again.
          engine::Debug::LogError("PlayerAccount.SetInventory: saving the staff failed: " + error);
          pending->Done();
        });
  } else if (!personnelAdded && backendCall != nullptr &&
             slotsTotal(ItemType::Personnel) != static_cast<int>(Personnel.size())) {
    backendCall->RemoveAllPersonnelItems();
  }

  if (charactersAdded && backendCall != nullptr) {
    // The save sends the full dancer list, old and new, and leaves out null entries.
    std::vector<Social::SaveData::CharacterSaveData> saved;
    for (const auto& character : Characters) {
      if (character != nullptr) {
        saved.push_back(character->ToSaveData());
      }
    }
    // Follows the same order as the staff save: the source items go only after the records are
    // stored.
    backendCall->SaveCharactersUserData(
        saved,
        [pending, backendCall] {
          pending->Done();
          backendCall->RemoveAllCharactersItems();
        },
        [pending](const std::string& error) {
          engine::Debug::LogError("PlayerAccount.SetInventory: saving the dancers failed: " + error);
          pending->Done();
        });
  } else if (!charactersAdded && backendCall != nullptr &&
             slotsTotal(ItemType::Character) != static_cast<int>(Characters.size())) {
    backendCall->RemoveAllCharactersItems();
  }

  // Gives up the initial hold. With both saves pending the count goes from 3 to 2 here and the
  // later completion runs the callback. With no save started it goes from 1 to 0, so the callback
  // runs before this method returns.
  pending->Done();
}

// Makes the owned dancers match the save. The three flags choose which parts of an already owned
// dancer are overwritten, so a caller can refresh equipment, for example, without touching
// experience.
void PlayerAccount::SetCharactersFromSave(const std::vector<Social::SaveData::CharacterSaveData>& savedCharacters,
                                          bool setExperience, bool setAbility, bool setPersonnel) {
  // With no dancers yet, each record is built whole from the save and the flags play no part.
  if (Characters.empty()) {
    for (const auto& saved : savedCharacters) {
      Characters.push_back(std::make_shared<Character>(saved));
    }
    return;
  }
  const auto findSaved = [&savedCharacters](const std::string& instanceId) {
    return std::find_if(savedCharacters.begin(), savedCharacters.end(),
                        [&](const auto& saved) { return saved.InstanceId == instanceId; });
  };
  // Walks from the back because erasing shifts only the entries behind the index, which have been
  // checked already. The test comes before the decrement, so the unsigned index never wraps below
  // zero inside the loop.
  for (std::size_t i = Characters.size(); i-- > 0;) {
    if (Characters[i] == nullptr || findSaved(Characters[i]->InstanceId) == savedCharacters.end()) {
      Characters.erase(Characters.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  for (const auto& saved : savedCharacters) {
    const auto character = GetCharacter(saved.InstanceId);
    // A saved dancer with no owned record is skipped, not added. Once the list has entries, new
    // dancers come in through SetInventory.
    if (character == nullptr) {
      continue;
    }
    if (setExperience) {
      character->ExperienceModel.SetLevel(saved.Level);
      character->ExperienceModel.SetExperience(saved.Experience);
    }
    if (setAbility) {
      character->AbilityExperienceModel.SetLevel(saved.AbilityLevel);
      character->AbilityExperienceModel.SetExperience(saved.AbilityExperience);
    }
    if (setPersonnel) {
      character->SetEquipment(saved.CurrentEquipment);
    }
  }
}

// Unlike the dancer version, this removes nobody: known staff get the saved level and experience,
// and unknown staff are added. An added record is the caller's own object, shared and not copied,
// so later changes show on both sides.
void PlayerAccount::SetPersonnelFromSave(const std::vector<PersonnelPtr>& savedPersonnel) {
  for (const auto& saved : savedPersonnel) {
    if (saved == nullptr) {
      continue;
    }
    const auto owned = std::find_if(Personnel.begin(), Personnel.end(), [&](const PersonnelPtr& staff) {
      return staff != nullptr && staff->InstanceId == saved->InstanceId;
    });
    if (owned != Personnel.end()) {
      (*owned)->ExperienceModel.SetExperience(saved->ExperienceModel.Experience);
      (*owned)->ExperienceModel.SetLevel(saved->ExperienceModel.Level);
    } else {
      Personnel.push_back(saved);
    }
  }
}

std::vector<PlayerAccount::PersonnelPtr> PlayerAccount::GetNotEquippedPersonnel() const {
  std::vector<PersonnelPtr> result;
  for (const auto& staff : Personnel) {
    if (staff != nullptr && !IsPersonnelEquipped(staff->InstanceId)) {
      result.push_back(staff);
    }
  }
  return result;
}

// A linear search through the equipment of each owned dancer. The lent dancer isn't in that list,
// so what it wears doesn't count as equipped.
bool PlayerAccount::IsPersonnelEquipped(const std::string& instanceId) const {
  return std::any_of(Characters.begin(), Characters.end(), [&](const CharacterPtr& character) {
    return character != nullptr && std::find(character->CurrentEquipment.begin(), character->CurrentEquipment.end(),
                                             instanceId) != character->CurrentEquipment.end();
  });
}

// The base class stores the choice first, because the data sent to the backend is built from the
// stored ids. Without a backend the choice still holds locally.
void PlayerAccount::SetCurrentCharacters(const std::vector<std::string>& ids) {
  BasePlayer::SetCurrentCharacters(ids);
  if (backend != nullptr) {
    backend->SaveCurrentCharacters(GetCurrentCharactersForPlayFab());
  }
}

// Asks the backend to use up one piece per buff. The local buff list and inventory are left as
// they are.
void PlayerAccount::ConsumeCurrentBuffs() const {
  if (CurrentBuffs.empty() || backend == nullptr) {
    return;
  }
  std::vector<ItemIdAndAmount> items;
  for (const auto& buff : CurrentBuffs) {
    if (buff != nullptr) {
      items.push_back(ItemIdAndAmount{buff->Item().ItemId, 1});
    }
  }
  backend->ConsumeItems(items);
}

// Compares pointers, not ids, so a separate copy of the same dancer doesn't count as part of the
// couple.
bool PlayerAccount::IsCharacterFromCouple(const CharacterPtr& character) const {
  const auto current = GetCurrentCharacters();
  return character != nullptr && std::find(current.begin(), current.end(), character) != current.end();
}

// Separates two cases that both leave nobody to ask: nullopt when no friend is accepted, and an
// empty list when, say, two are accepted and both were already asked.
std::optional<std::vector<FriendInfoModel>> PlayerAccount::GetFriendsToHelp() const {
  const bool anyAccepted =
      std::any_of(Friends.begin(), Friends.end(), [](const auto& info) { return info.IsAccepted; });
  if (!anyAccepted) {
    return std::nullopt;
  }
  std::vector<FriendInfoModel> result;
  for (const auto& info : Friends) {
    if (info.IsAccepted && std::find(AskedForHelpFriends.begin(), AskedForHelpFriends.end(), info.FriendPlayFabId) ==
                               AskedForHelpFriends.end()) {
      result.push_back(info);
    }
  }
  return result;
}

void PlayerAccount::AddFriendsCharacter(const std::string& friendPlayFabId, CharacterPtr character) {
  CurrentFriendsCharacter = std::move(character);
  // From here on GetFriendsToHelp leaves this friend out. RemoveFriendsCharacter does not take the
  // id back, so the friend stays marked as asked after the dancer is returned.
  AskedForHelpFriends.push_back(friendPlayFabId);
}

PlayerAccount::CharacterPtr PlayerAccount::GetCharacter(const std::string& instanceId) const {
  // Checked first because the base lookup knows nothing of the lent dancer, which is held outside
  // the owned list.
  if (CurrentFriendsCharacter != nullptr && CurrentFriendsCharacter->InstanceId == instanceId) {
    return CurrentFriendsCharacter;
  }
  return BasePlayer::GetCharacter(instanceId);
}

void PlayerAccount::RemoveFriendsCharacter() {
  // Without a lent dancer nothing is restored, so a repeated call can't overwrite a couple chosen
  // since.
  if (CurrentFriendsCharacter == nullptr) {
    return;
  }
  // Cleared before the restore, so GetCharacter no longer finds the lent dancer while the earlier
  // couple is put back.
  CurrentFriendsCharacter = nullptr;
  SetBackPreviousCurrentCharacters();
}

// Builds the couple to save without the lent dancer, whose id must not be stored as the player's
// own. Its place goes to the first dancer of the previous couple with the same sex. If the current
// ids are "f1 c2", f1 is lent and the previous ids were "c1 c2" with c1 of the same sex as f1, the
// result is "c2 c1": the replacement goes to the end.
std::map<std::string, std::string> PlayerAccount::GetCurrentCharactersForPlayFab() const {
  std::vector<std::string> ids = CurrentCharacters;
  if (CurrentFriendsCharacter != nullptr) {
    ids.erase(std::remove(ids.begin(), ids.end(), CurrentFriendsCharacter->InstanceId), ids.end());
    const Sexes lentSex = RecordSex(CurrentFriendsCharacter);
    std::string replacement;
    if (PreviousCurrentCharacters.has_value()) {
      for (const auto& id : *PreviousCurrentCharacters) {
        if (const auto character = GetCharacter(id); character != nullptr && RecordSex(character) == lentSex) {
          replacement = id;
          break;
        }
      }
    }
    // Added even when no match was found, in which case the entry is an empty string.
    ids.push_back(replacement);
  }
  return {{"PlayerCurrentCharacters", Joined(ids)}};
}

// Writes the strongest couple as the current one, not the couple chosen at the moment;
// GetCurrentCharactersForPlayFab is the one that follows the choice.
std::vector<std::pair<std::string, std::string>> PlayerAccount::GetSaveDataForPlayFab() const {
  std::vector<std::string> couple;
  for (const auto& character : GetStrongestCouple()) {
    couple.push_back(character->InstanceId);
  }
  std::vector<std::pair<std::string, std::string>> data{{"PlayerId", PlayerId()},
                                                        {"Sex", std::string(Common::EnumName(Sex()))},
                                                        {"PlayerCurrentCharacters", Joined(couple)}};
  for (const auto& entry : GetLevelForPlayFab()) {
    data.push_back(entry);
  }
  return data;
}

std::map<std::string, std::string> PlayerAccount::GetLevelForPlayFab() const {
  // An account without an experience model reports level 1.
  return {{"L", std::to_string(ExperienceModel != nullptr ? ExperienceModel->Level : 1)}};
}

// The pointers lead into this account's own optionals, so changes through them are changes to the
// wallet. They must not outlive the account or a reset of the currency. Unset currencies are left
// out, which spares the callers that check.
std::vector<CurrencyModel*> PlayerAccount::Currencies() {
  std::vector<CurrencyModel*> list;
  for (auto* currency :
       {&HardCurrency, &StoryCurrency, &ValleyCurrency, &ArenaCurrency, &SocialCurrency, &TrackCurrency}) {
    if (currency->has_value()) {
      list.push_back(&**currency);
    }
  }
  return list;
}

// Applies the balances the backend sent. A currency missing from the map keeps its old value and
// isn't set to zero.
void PlayerAccount::SetCurrencies(const std::map<std::string, int>& currencies,
                                  const std::map<std::string, VirtualCurrencyRecharge>& energies) {
  for (auto* currency : Currencies()) {
    // The enum constant's name doubles as the backend key, so renaming a constant would silently
    // stop its balance from updating.
    const auto found = currencies.find(std::string(Common::EnumName(currency->ResourceType)));
    if (found != currencies.end()) {
      currency->SetValue(found->second);
    }
  }
  const auto refill = [this, &currencies, &energies](EnergyType type, GlobalTimerEventType timerEvent) {
    EnergyModel* energy = GetEnergy(type);
    const std::string code(Common::EnumName(EnergyModel::ToResourceType(type)));
    const auto recharge = energies.find(code);
    const auto balance = currencies.find(code);
    // Cap, value and timer are updated together or not at all: with the recharge data or the
    // balance missing, the energy stays as it was and no refresh is scheduled.
    if (energy == nullptr || recharge == energies.end() || balance == currencies.end()) {
      return;
    }
    energy->Cap = recharge->second.RechargeMax;
    energy->SetValue(balance->second);
    // A pending event of the kind wins; the refresh after it is due arms the next one.
    const auto weak = std::weak_ptr<IAccountBackend>(backend);
    // The timer holds the backend weakly and doesn't capture the account, so a pending event keeps
    // neither alive. If the backend is gone when it fires, nothing happens.
    GlobalTimer::RegisterEvent(timerEvent, recharge->second.RechargeTime, [weak] {
      if (const auto call = weak.lock()) {
        call->RefreshInventoryAndCurrencies();
      }
    });
  };
  refill(EnergyType::BlueEnergy, GlobalTimerEventType::BlueEnergyRestore);
  refill(EnergyType::PurpleEnergy, GlobalTimerEventType::PurpleEnergyRestore);
}

// Covers currencies and energies, and ignores letter case. The result points into the account; for
// an energy it stays valid only while the energy list isn't resized.
CurrencyModel* PlayerAccount::GetCurrencyByPlayFabName(std::string_view playFabName) {
  for (auto* currency : Currencies()) {
    if (StringExtensions::EqualsIgnoreCase(Common::EnumName(currency->ResourceType), playFabName)) {
      return currency;
    }
  }
  for (auto& energy : Energy) {
    if (StringExtensions::EqualsIgnoreCase(Common::EnumName(energy.ResourceType), playFabName)) {
      return &energy;
    }
  }
  return nullptr;
}

// Searches the currencies only. Energy types give null here and have to go through GetEnergy.
CurrencyModel* PlayerAccount::GetCurrencyByItemType(ResourceType type) {
  for (auto* currency : Currencies()) {
    if (currency->ResourceType == type) {
      return currency;
    }
  }
  return nullptr;
}

bool PlayerAccount::HasEnoughCurrency(std::string_view currencyPlayFabName, std::uint32_t amount) {
  const auto* currency = GetCurrencyByPlayFabName(currencyPlayFabName);
  // Both sides are widened to signed 64 bits, so an amount of 3000000000 stays positive and a
  // negative balance still compares as less. An unknown name counts as not enough.
  return currency != nullptr && static_cast<std::int64_t>(currency->Value) >= static_cast<std::int64_t>(amount);
}

EnergyModel* PlayerAccount::GetEnergy(EnergyType energyType) {
  for (auto& energy : Energy) {
    if (energy.Type == energyType) {
      return &energy;
    }
  }
  return nullptr;
}

EnergyModel* PlayerAccount::GetEnergy(ResourceType resourceType) {
  return GetEnergy(EnergyModel::ToEnergyType(resourceType));
}

// The resource type decides where to look: the experience model, a currency, an energy or the
// inventory slots. A currency or energy the account lacks gives false even for an amount of 0.
bool PlayerAccount::HasEnoughOfResource(const IResource& resource) {
  const int amount = resource.Amount();
  switch (resource.Type()) {
  case ResourceType::Exp: return (ExperienceModel != nullptr ? ExperienceModel->Experience : 0) >= amount;
  case ResourceType::SC:
  case ResourceType::HC:
  case ResourceType::TC:
  case ResourceType::AC:
  case ResourceType::VC:
  case ResourceType::SO: {
    const auto* currency = GetCurrencyByItemType(resource.Type());
    return currency != nullptr && currency->Value >= amount;
  }
  case ResourceType::PE:
  case ResourceType::BE: {
    const auto* energy = GetEnergy(resource.Type());
    return energy != nullptr && energy->Value >= amount;
  }
  case ResourceType::Equipment:
  case ResourceType::TrainDrink:
  case ResourceType::Shard:
  case ResourceType::Item:
  case ResourceType::Buff:
    for (const auto& slot : Inventory.Slots()) {
      // The first slot with the id settles the answer; amounts in further slots aren't added up.
      // Having no such slot means false, even for an amount of 0.
      if (slot->Id() == resource.ItemId()) {
        return slot->Amount() >= amount;
      }
    }
    return false;
  default:
    // A type without a case is treated as a caller's mistake, whereas GetResourceAmount quietly
    // returns 0 for it.
    throw std::invalid_argument("HasEnoughOfResource: resource type " +
                                std::to_string(static_cast<int>(resource.Type())) + " is out of range");
  }
}

bool PlayerAccount::HasEnoughOfResource(ResourceType type, const std::string& itemId, int amount) {
  return HasEnoughOfResource(Resource(type, itemId, amount));
}

// Reads from the same places as HasEnoughOfResource but returns the amount, with 0 for anything
// absent. The item id matters only for the inventory types and is turned into text, since slots
// are keyed by string ids.
int PlayerAccount::GetResourceAmount(ResourceType type, int itemId) {
  switch (type) {
  case ResourceType::Exp: return ExperienceModel != nullptr ? ExperienceModel->Experience : 0;
  case ResourceType::SC:
  case ResourceType::HC:
  case ResourceType::TC:
  case ResourceType::AC:
  case ResourceType::VC:
  case ResourceType::SO: {
    const auto* currency = GetCurrencyByItemType(type);
    return currency != nullptr ? currency->Value : 0;
  }
  case ResourceType::PE:
  case ResourceType::BE: {
    const auto* energy = GetEnergy(type);
    return energy != nullptr ? energy->Value : 0;
  }
  case ResourceType::Equipment:
  case ResourceType::TrainDrink:
  case ResourceType::Shard:
  case ResourceType::Item:
  case ResourceType::Buff: return Inventory.GetAmountOfItem(std::to_string(itemId));
  default: return 0;
  }
}

std::optional<std::int64_t> PlayerAccount::SecondsUntilBlueEnergyFull(std::uint32_t secondsForUnitRestoration) const {
  for (const auto& energy : Energy) {
    if (energy.Type == EnergyType::BlueEnergy && energy.Cap != energy.Value) {
      // With a cap of 30, a value of 28 and 300 seconds per unit, the result is 2 * 300 = 600.
      // Whole units are counted, so time already elapsed towards the next one isn't subtracted.
      // The cast makes the product 64-bit.
      return static_cast<std::int64_t>(energy.Cap - energy.Value) * secondsForUnitRestoration;
    }
  }
  // Also reached when the account has no blue energy, so nullopt alone doesn't prove that it is
  // full.
  return std::nullopt;
}

std::string PlayerAccount::ToString() const {
  return BasePlayer::ToString() + " PlayFabId: " + playFabId + ", CurrentBuffs: " + std::to_string(CurrentBuffs.size());
}

} // namespace Marivel
