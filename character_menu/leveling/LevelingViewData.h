#pragma once

#include "character_menu/leveling/BaseLevelingViewState.h"
#include "progression/experience/BaseExperienceModel.h"

#include <memory>
#include <string>

namespace Marivel {

// One opening of the leveling panel: the mode, the level it raises and the localized title. The
// model is shared with its owner (a dancer or a staff member).
struct LevelingViewData {
  std::shared_ptr<BaseLevelingViewState> LevelingViewState;
  std::shared_ptr<BaseExperienceModel> ExperienceModel;
  std::string Title;

  // "LevelingViewState: {0}, ExperienceModel: {1}, Title: {2}"
  std::string ToString() const {
    return "LevelingViewState: " + std::string(LevelingViewState != nullptr ? typeid(*LevelingViewState).name() : "") +
           ", ExperienceModel: " + (ExperienceModel != nullptr ? ExperienceModel->ToString() : std::string()) +
           ", Title: " + Title;
  }
};

} // namespace Marivel
