#pragma once

#include "foundation/common/Event.h"
#include "foundation/tables/QTEType.h"
#include "progression/attributes/DanceAttributes.h"
#include "progression/common/DanceType.h"
#include "progression/common/PersonnelType.h"
#include "progression/dancers/CharacterSaveData.h"
#include "progression/dancers/ICharacterAbility.h"
#include "progression/experience/AbilityExperienceModel.h"
#include "progression/experience/CharacterExperienceModel.h"
#include "progression/experience/CharacterQualificationExperienceModel.h"

#include <memory>
#include <string>
#include <vector>

namespace Marivel {

class CharacterInventoryItem;
class ShardInventoryItem;

// One owned dancer. Its models notify it, so it stays where it was made (held by pointer).
class Character {
public:
  static constexpr std::size_t SLOTS = 4;

  // A newly obtained dancer: level 1, ability level 1, qualification 0, four empty slots.
  Character(std::string id, std::string instanceId);
  explicit Character(const Social::SaveData::CharacterSaveData& data);
  Character(const Character&) = delete;
  Character& operator=(const Character&) = delete;
  virtual ~Character() = default;

  Common::Event<> OnCharacterChangedEvent;
  std::string InstanceId;
  std::string Id;
  CharacterExperienceModel ExperienceModel;
  Marivel::AbilityExperienceModel AbilityExperienceModel;
  CharacterQualificationExperienceModel QualificationExperienceModel;
  // Staff instance ids by PersonnelType slot; empty text for an empty slot.
  std::vector<std::string> CurrentEquipment = std::vector<std::string>(SLOTS);

  const ICharacterAbility* Ability() const { return ability.get(); }

  // Logs "Could not find character with id " + Id when the catalog lacks it.
  std::shared_ptr<CharacterInventoryItem> GetCharacterRecord() const;
  std::shared_ptr<ShardInventoryItem> GetShardsRecord() const;

  Social::DanceAttributes GetDanceAttributesForLevel(DanceType danceType, int level) const;
  Social::DanceAttributes GetDanceAttributes(DanceType danceType) const;
  // Over the three dance types; the staff share is in each term.
  Social::DanceAttributes GetAllDanceAttributes() const;
  Social::DanceAttributes GetDefaultAttributes() const;
  Social::DanceAttributes GetDefaultDanceAttributesForLevel(int level) const;
  // The equipped staff of the local player's account, in slot order.
  Social::DanceAttributes GetPersonnelDanceAttributes() const;
  // "Bubble", "Waterfall" or "Reflect": the family with the largest four-value total.
  std::string GetQTEImageAddressable() const;

  void EquipItem(PersonnelType slot, std::string instanceId);
  bool HasItemOnSlot(PersonnelType slot) const;
  void ClearSlot(PersonnelType slot);
  void SetEquipment(std::vector<std::string> newEquipment);

  Social::SaveData::CharacterSaveData ToSaveData() const;
  virtual std::string ToString() const;

private:
  int RecordRarity() const;
  void CreateAbility();
  void WireEvents();

  mutable std::shared_ptr<CharacterInventoryItem> record;
  std::unique_ptr<ICharacterAbility> ability;
};

} // namespace Marivel
