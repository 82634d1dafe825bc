#pragma once

#include "progression/experience/BaseExperienceModel.h"

namespace Marivel {

// A dancer's level over the dancer leveling rows of its rarity; its qualification caps the level.
class CharacterExperienceModel : public BaseExperienceModel {
public:
  CharacterExperienceModel() = default;
  CharacterExperienceModel(int level, int experience, int rarity, int qualification)
      : BaseExperienceModel(level, experience), Rarity(rarity), Qualification(qualification) {}

  int Rarity = 0;
  int Qualification = 0;

  void SetQualification(int qualification) { Qualification = qualification; }

  // "{0}, Rarity: {1}"
  std::string ToString() const override;
  std::unique_ptr<BaseExperienceModel> Clone() const override {
    return std::make_unique<CharacterExperienceModel>(*this);
  }
  std::vector<BaseLevelingUpData> GetRecords() const override;
  int GetNextLevelExperience() const override;
  int GetCurrentLevelExperience() const override;
  // MaxLevel of the dancer's qualification step.
  int GetMaxPossibleLevel() const override;
  int GetLevelByExperience(int experience) const override;
};

} // namespace Marivel
