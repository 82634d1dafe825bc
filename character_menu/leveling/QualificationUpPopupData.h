#pragma once

#include "progression/experience/CharacterQualificationExperienceModel.h"

#include <memory>
#include <string>

namespace Marivel {

// What the qualification-up popup names: the steps before and after, and the dancer's model
// (shared with its dancer, so the popup never outlives what it reads).
struct QualificationUpPopupData {
  int Rarity = 0;
  int OldLevel = 0;
  int NewLevel = 0;
  std::shared_ptr<const CharacterQualificationExperienceModel> ExperienceModel;

  // "Rarity: {0}, OldLevel: {1}, NewLevel: {2}, ExperienceModel: {3}"
  std::string ToString() const {
    return "Rarity: " + std::to_string(Rarity) + ", OldLevel: " + std::to_string(OldLevel) +
           ", NewLevel: " + std::to_string(NewLevel) +
           ", ExperienceModel: " + (ExperienceModel != nullptr ? ExperienceModel->ToString() : std::string());
  }
};

} // namespace Marivel
