#pragma once

#include <memory>

namespace Marivel {
class BaseExperienceModel;
}

namespace Marivel::GUI {

// The level bar the player bar shows under the name. The bar itself belongs to the character
// menu's layer; the composition places one in the player bar and the bar reaches it through this.
class IExperienceBarView {
public:
  virtual ~IExperienceBarView() = default;
  // Shows the model and keeps following its experience.
  virtual void ShowExperience(std::shared_ptr<BaseExperienceModel> model) = 0;
  // Stops following the model.
  virtual void DisposeExperience() = 0;
};

} // namespace Marivel::GUI
