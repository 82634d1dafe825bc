#pragma once

#include "progression/experience/BaseExperienceModel.h"

namespace Marivel {

// A staff member's level over the staff leveling rows of its rarity. Stored in the player
// document as {"L", "E", "R"}.
class PersonnelExperienceModel : public BaseExperienceModel {
public:
  PersonnelExperienceModel() = default;
  PersonnelExperienceModel(int level, int experience, int rarity)
      : BaseExperienceModel(level, experience), Rarity(rarity) {}

  int Rarity = 0;

  // "{0}, Rarity: {1}"
  std::string ToString() const override;
  std::unique_ptr<BaseExperienceModel> Clone() const override {
    return std::make_unique<PersonnelExperienceModel>(*this);
  }
  std::vector<BaseLevelingUpData> GetRecords() const override;
  int GetNextLevelExperience() const override;
  int GetCurrentLevelExperience() const override;
  int GetMaxPossibleLevel() const override;
  int GetLevelByExperience(int experience) const override;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseExperienceModel::Fields(),
                          std::make_tuple(Field("R", &PersonnelExperienceModel::Rarity)));
  }
};

} // namespace Marivel
