#pragma once

#include "progression/experience/BaseExperienceModel.h"

namespace Marivel {

// A dancer's qualification (stars): the level is the step, the experience the shards collected.
// The steps of the rarity are kept once read, so a later table replacement is not seen.
class CharacterQualificationExperienceModel : public BaseExperienceModel {
public:
  CharacterQualificationExperienceModel() = default;
  CharacterQualificationExperienceModel(int level, int experience, int rarity)
      : BaseExperienceModel(level, experience), Rarity(rarity) {}

  int Rarity = 0;

  std::unique_ptr<BaseExperienceModel> Clone() const override {
    return std::make_unique<CharacterQualificationExperienceModel>(*this);
  }
  std::vector<BaseLevelingUpData> GetRecords() const override;
  int GetNextLevelExperience() const override;
  int GetCurrentLevelExperience() const override;
  // Empty: the step name stands alone.
  std::string GetDisplayNamePrefix() const override { return {}; }
  // The localized name of the step.
  std::string GetDisplayName(int level) const override;
  // The row of an exact requirement, else one below the first row above the shards, else the last row.
  int GetLevelByExperience(int experience) const override;

private:
  const std::vector<BaseLevelingUpData>& Rows() const;

  mutable std::vector<BaseLevelingUpData> cachedRows;
  mutable bool cached = false;
};

} // namespace Marivel
