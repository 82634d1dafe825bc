/*
 * Carries a dancer between the player document and Character, which reads it in a constructor and
 * produces it in ToSaveData. Fields() ties each member to its key in the document.
 */
#pragma once

#include "foundation/serialization/JsonField.h"

#include <string>
#include <tuple>
#include <vector>

namespace Marivel::Social::SaveData {

// The stored form of an owned dancer in the player document (short keys).
struct CharacterSaveData {
  CharacterSaveData() = default;
  // For bot dancers: no qualification.
  CharacterSaveData(std::string instanceId, std::string id, int level, int experience, int abilityLevel,
                    int abilityExperience, std::vector<std::string> currentEquipment)
      : InstanceId(std::move(instanceId)), Id(std::move(id)), Level(level), Experience(experience),
        AbilityLevel(abilityLevel), AbilityExperience(abilityExperience),
        CurrentEquipment(std::move(currentEquipment)) {}

  std::string InstanceId;
  std::string Id;
  int Level = 0;
  int Experience = 0;
  int AbilityLevel = 0;
  int AbilityExperience = 0;
  // Not a constructor parameter: it stays 0 unless assigned afterwards, as Character::ToSaveData
  // does.
  int Qualification = 0;
  int QualificationExperience = 0;
  // Staff instance ids, with the position as the PersonnelType slot. The list may be shorter than
  // four; Character leaves the remaining slots empty.
  std::vector<std::string> CurrentEquipment;

  // "InstanceId: {0}, Id: {1}, Level: {2}, Experience: {3}, AbilityLevel: {4}, AbilityExperience: {0},
  // Qualification: {1}, QualificationExperience: {2}, CurrentEquipment: {3}"
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    using C = CharacterSaveData;
    // The keys are part of the stored format: changing one would leave values saved under the old
    // key unread.
    return std::make_tuple(Field("IId", &C::InstanceId), Field("Id", &C::Id), Field("L", &C::Level),
                           Field("E", &C::Experience), Field("AL", &C::AbilityLevel),
                           Field("AE", &C::AbilityExperience), Field("Q", &C::Qualification),
                           Field("QE", &C::QualificationExperience), Field("CE", &C::CurrentEquipment));
  }
};

} // namespace Marivel::Social::SaveData
