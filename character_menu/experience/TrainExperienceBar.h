#pragma once

#include "character_menu/experience/ExperienceBar.h"

namespace Marivel::GUI {

// The experience bar of the dancer's attributes: the level out of the maximum ("12/30") and the
// experience the next level asks for.
class TrainExperienceBar : public ExperienceBar {
protected:
  void SetExperienceText() override;
  void SetLevelsTexts() override;
};

} // namespace Marivel::GUI
