/*
 * Builds a dancer from a new id or from saved data and joins three sources: the catalog record,
 * the experience models and the equipped staff. Both constructors read the rarity from the record,
 * fill the models, create the ability from them and then subscribe to model events. Attribute
 * queries add the catalog share for a dance type and level to the share of the equipped staff.
 * ToSaveData turns the current state back into the stored form.
 */
#include "progression/dancers/Character.h"

#include "engine/core/Debug.h"
#include "foundation/extensions/CollectionExtensions.h"
#include "progression/account/LocalAccount.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/catalog/ShardInventoryItem.h"
#include "progression/dancers/CharacterAbilities.h"

namespace Marivel {

Character::Character(std::string id, std::string instanceId) : InstanceId(std::move(instanceId)), Id(std::move(id)) {
  // The lookup needs Id, which the initializer list has already set. An unknown id gives rarity 0
  // and the dancer is still built.
  const int rarity = RecordRarity();
  ExperienceModel = CharacterExperienceModel(1, 0, rarity, 0);
  AbilityExperienceModel = Marivel::AbilityExperienceModel(1, 0);
  QualificationExperienceModel = CharacterQualificationExperienceModel(0, 0, rarity);
  // Has to follow the model assignments, because the ability is initialised with the ability level
  // and rarity they hold.
  CreateAbility();
  WireEvents();
}

Character::Character(const Social::SaveData::CharacterSaveData& data) : InstanceId(data.InstanceId), Id(data.Id) {
  const int rarity = RecordRarity();
  ExperienceModel = CharacterExperienceModel(data.Level, data.Experience, rarity, data.Qualification);
  AbilityExperienceModel = Marivel::AbilityExperienceModel(data.AbilityLevel, data.AbilityExperience);
  QualificationExperienceModel =
      CharacterQualificationExperienceModel(data.Qualification, data.QualificationExperience, rarity);
  // A shorter or missing list leaves the other slots empty.
  for (std::size_t i = 0; i < SLOTS && i < data.CurrentEquipment.size(); ++i) {
    CurrentEquipment[i] = data.CurrentEquipment[i];
  }
  CreateAbility();
  WireEvents();
}

int Character::RecordRarity() const {
  const auto item = GetCharacterRecord();
  const auto* data = item != nullptr ? item->CustomData() : nullptr;
  return data != nullptr ? data->Rarity : 0;
}

// Without a catalog record or its custom data the fallback type is requested. Create can still
// return nullptr, so code that uses the ability tests it first.
void Character::CreateAbility() {
  const auto item = GetCharacterRecord();
  const auto* data = item != nullptr ? item->CustomData() : nullptr;
  ability = CharacterAbilities::Create(data != nullptr ? data->AbilityType : std::string(CharacterAbilities::FALLBACK));
  if (ability != nullptr) {
    ability->Init(AbilityExperienceModel.Level, ExperienceModel.Rarity);
  }
}

// The handlers capture this, so the object must not move once they are added. Level and experience
// changes are passed on as OnCharacterChangedEvent. An ability level change only reinitialises the
// ability, and the qualification model is not subscribed to.
void Character::WireEvents() {
  ExperienceModel.OnLevelChangedEvent.Add([this](int) { OnCharacterChangedEvent.Invoke(); });
  ExperienceModel.OnExperienceAmountChangedEvent.Add([this] { OnCharacterChangedEvent.Invoke(); });
  AbilityExperienceModel.OnLevelChangedEvent.Add([this](int level) {
    if (ability != nullptr) {
      ability->Init(level, ExperienceModel.Rarity);
    }
  });
}

// The record is looked up on first use and then kept, so a later change of Id would not replace
// it. A failed lookup is not remembered: the next call searches and logs again.
std::shared_ptr<CharacterInventoryItem> Character::GetCharacterRecord() const {
  if (record == nullptr) {
    record = ItemsCatalog::GetItemById<CharacterInventoryItem>(Id);
    if (record == nullptr) {
      engine::Debug::LogError("Could not find character with id " + Id);
    }
  }
  return record;
}

std::shared_ptr<ShardInventoryItem> Character::GetShardsRecord() const {
  const auto item = GetCharacterRecord();
  const auto* data = item != nullptr ? item->CustomData() : nullptr;
  auto shard = data != nullptr ? ItemsCatalog::GetShardForDanceType(data->DanceType) : nullptr;
  if (shard == nullptr) {
    engine::Debug::LogError("Could not find shard for character with id " + Id);
  }
  return shard;
}

// The staff share does not depend on dance type or level, and it is added even when the catalog
// record is missing.
Social::DanceAttributes Character::GetDanceAttributesForLevel(DanceType danceType, int level) const {
  const auto item = GetCharacterRecord();
  const auto catalogShare =
      item != nullptr ? item->GetDanceAttributesForLevel(danceType, level) : Social::DanceAttributes{};
  return catalogShare + GetPersonnelDanceAttributes();
}

Social::DanceAttributes Character::GetDanceAttributes(DanceType danceType) const {
  return GetDanceAttributesForLevel(danceType, ExperienceModel.Level);
}

// Since each term includes the staff share, staff worth 5 points add 15 to this sum.
Social::DanceAttributes Character::GetAllDanceAttributes() const {
  const int level = ExperienceModel.Level;
  return GetDanceAttributesForLevel(DanceType::RockNRoll, level) +
         GetDanceAttributesForLevel(DanceType::HipHop, level) + GetDanceAttributesForLevel(DanceType::Latino, level);
}

Social::DanceAttributes Character::GetDefaultAttributes() const {
  return GetDefaultDanceAttributesForLevel(ExperienceModel.Level);
}

// Uses the dancer's own dance type from the record, or RockNRoll when there is no record data.
Social::DanceAttributes Character::GetDefaultDanceAttributesForLevel(int level) const {
  const auto item = GetCharacterRecord();
  const auto* data = item != nullptr ? item->CustomData() : nullptr;
  return GetDanceAttributesForLevel(data != nullptr ? data->DanceType : DanceType::RockNRoll, level);
}

Social::DanceAttributes Character::GetPersonnelDanceAttributes() const {
  Social::DanceAttributes sum;
  const auto account = LocalAccount::Get();
  if (account == nullptr) {
    return sum;
  }
  // Empty slots and ids the account does not hold add nothing.
  for (const auto& instanceId : CurrentEquipment) {
    if (instanceId.empty()) {
      continue;
    }
    if (const auto staff = account->GetPersonnelByInstanceId(instanceId)) {
      sum = sum + staff->DanceAttributes();
    }
  }
  return sum;
}

std::string Character::GetQTEImageAddressable() const {
  const auto attributes = GetDefaultAttributes();
  const int bubble = attributes.BubbleAttributes().TotalAttributes();
  const int waterfall = attributes.WaterfallAttributes().TotalAttributes();
  const int reflect = attributes.ReflectAttributes().TotalAttributes();
  // Ties go to the earlier family: totals of 12, 12, 9 give Bubble, and 10, 12, 12 give Waterfall.
  // The totals include the equipped staff, so changing staff can change the image.
  if (bubble >= waterfall && bubble >= reflect) {
    return "Bubble";
  }
  return waterfall >= reflect ? "Waterfall" : "Reflect";
}

// Replaces whatever the slot held, without checking that the staff member exists or sits on
// another dancer, and without raising OnCharacterChangedEvent. An empty id leaves the slot empty.
void Character::EquipItem(PersonnelType slot, std::string instanceId) {
  const auto index = static_cast<std::size_t>(slot);
  if (index >= CurrentEquipment.size()) {
    engine::Debug::LogError("Character " + InstanceId + ": no equipment slot " + std::to_string(index));
    return;
  }
  CurrentEquipment[index] = std::move(instanceId);
}

bool Character::HasItemOnSlot(PersonnelType slot) const {
  const auto index = static_cast<std::size_t>(slot);
  return index < CurrentEquipment.size() && !CurrentEquipment[index].empty();
}

void Character::ClearSlot(PersonnelType slot) {
  const auto index = static_cast<std::size_t>(slot);
  if (index < CurrentEquipment.size()) {
    CurrentEquipment[index].clear();
  }
}

// A longer list is kept whole, unlike in the save data constructor, which copies at most SLOTS
// entries.
void Character::SetEquipment(std::vector<std::string> newEquipment) {
  // Slots are read by PersonnelType value, so a short saved list is padded with empty slots.
  if (newEquipment.size() < SLOTS) {
    newEquipment.resize(SLOTS);
  }
  CurrentEquipment = std::move(newEquipment);
}

Social::SaveData::CharacterSaveData Character::ToSaveData() const {
  Social::SaveData::CharacterSaveData data(InstanceId, Id, ExperienceModel.Level, ExperienceModel.Experience,
                                           AbilityExperienceModel.Level, AbilityExperienceModel.Experience,
                                           CurrentEquipment);
  // The save data constructor takes no qualification values, so they are set here; otherwise they
  // would be saved as 0.
  data.Qualification = QualificationExperienceModel.Level;
  data.QualificationExperience = QualificationExperienceModel.Experience;
  return data;
}

std::string Character::ToString() const {
  return "Character InstanceId: " + InstanceId + ", Id: " + Id + ", ExperienceModel: " + ExperienceModel.ToString() +
         ", AbilityExperienceModel: " + AbilityExperienceModel.ToString() + ",CurrentEquipment: " +
         Common::Extensions::CollectionExtensions::ToStringWithSeparator(CurrentEquipment, " ") +
         ", Ability: " + (ability != nullptr ? ability->ToString() : std::string());
}

} // namespace Marivel
