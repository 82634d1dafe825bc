#pragma once

#include "foundation/common/Event.h"
#include "progression/experience/BaseExperienceModel.h"

#include <memory>
#include <string>

namespace Marivel::GUI {

// What the leveling view plans: the model being raised, the level the selection leads to and the
// experience the selected items give. Every setter raises OnChangedEvent, changed value or not.
class DemoExperienceBarModel {
public:
  DemoExperienceBarModel(int targetLevel, std::shared_ptr<BaseExperienceModel> experienceModel)
      : ExperienceModel(std::move(experienceModel)), TargetLevel(targetLevel) {}

  Common::Event<> OnChangedEvent;
  std::shared_ptr<BaseExperienceModel> ExperienceModel;
  int TargetLevel = 0;
  int GainedExperience = 0;

  void SetExperienceModel(std::shared_ptr<BaseExperienceModel> value) {
    ExperienceModel = std::move(value);
    OnChangedEvent.Invoke();
  }
  void SetTargetLevel(int value) {
    TargetLevel = value;
    OnChangedEvent.Invoke();
  }
  void SetGainedExperience(int value) {
    GainedExperience = value;
    OnChangedEvent.Invoke();
  }

  // "GainedExperience: {0}, TargetLevel: {1}, ExperienceModel: {2}"
  std::string ToString() const {
    return "GainedExperience: " + std::to_string(GainedExperience) + ", TargetLevel: " + std::to_string(TargetLevel) +
           ", ExperienceModel: " + (ExperienceModel != nullptr ? ExperienceModel->ToString() : std::string());
  }
};

} // namespace Marivel::GUI
