/*
 * Declares the experience model whose rows come from one ability table shared by all dancers, so
 * unlike the rarity-based models it needs just a level and an experience.
 */
#pragma once

#include "progression/experience/BaseExperienceModel.h"

namespace Marivel {

// A dancer's ability level over "AbilityLevelsTable"; the rows are kept once read.
class AbilityExperienceModel : public BaseExperienceModel {
public:
  AbilityExperienceModel() = default;
  AbilityExperienceModel(int level, int experience) : BaseExperienceModel(level, experience) {}

  // The copy takes the kept rows along, so a clone of a filled model does not read the table
  // again.
  std::unique_ptr<BaseExperienceModel> Clone() const override {
    return std::make_unique<AbilityExperienceModel>(*this);
  }
  std::vector<BaseLevelingUpData> GetRecords() const override;
  int GetNextLevelExperience() const override;
  int GetCurrentLevelExperience() const override;
  int GetLevelByExperience(int experience) const override;

private:
  const std::vector<BaseLevelingUpData>& Rows() const;

  // Empty means not read yet; mutable because the const getters fill it.
  mutable std::vector<BaseLevelingUpData> cachedRows;
};

} // namespace Marivel
