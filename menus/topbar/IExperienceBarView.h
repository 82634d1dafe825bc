#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <memory>
#include <string>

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

// Places the game's experience bar under `parent`, centred at `position` (its object is a
// component's, so it lives and dies with the layout it is placed in).
using ExperienceBarBuilder = std::function<IExperienceBarView*(engine::GameObject& parent, const std::string& name,
                                                               engine::Vector2 position, engine::Vector2 size)>;

} // namespace Marivel::GUI
