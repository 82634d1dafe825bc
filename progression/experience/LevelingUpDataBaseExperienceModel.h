#pragma once

#include "progression/experience/BaseExperienceModel.h"

namespace Marivel {

// A model over player rows, which carry dance attributes: a local experience gain also reports
// the skill and technique of the row reached.
class LevelingUpDataBaseExperienceModel : public BaseExperienceModel {
public:
  using BaseExperienceModel::BaseExperienceModel;

  void AddExperience(int amount, const std::function<void()>& callback) override;
};

} // namespace Marivel
