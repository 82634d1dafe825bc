/*
 * Writes a stored dancer as one line of text, with the equipment ids joined by a space. The labels
 * here are for reading only; the stored keys are the short ones in Fields().
 */
#include "progression/dancers/CharacterSaveData.h"

#include "foundation/extensions/CollectionExtensions.h"

namespace Marivel::Social::SaveData {

std::string CharacterSaveData::ToString() const {
  return "InstanceId: " + InstanceId + ", Id: " + Id + ", Level: " + std::to_string(Level) +
         ", Experience: " + std::to_string(Experience) + ", AbilityLevel: " + std::to_string(AbilityLevel) +
         ", AbilityExperience: " + std::to_string(AbilityExperience) +
         ", Qualification: " + std::to_string(Qualification) +
         ", QualificationExperience: " + std::to_string(QualificationExperience) + ", CurrentEquipment: " +
         Common::Extensions::CollectionExtensions::ToStringWithSeparator(CurrentEquipment, " ");
}

} // namespace Marivel::Social::SaveData
