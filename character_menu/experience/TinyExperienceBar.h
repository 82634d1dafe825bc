#pragma once

#include "character_menu/experience/ExperienceBar.h"

namespace Marivel::GUI {

// The experience bar with the bare level number.
class TinyExperienceBar : public ExperienceBar {
protected:
  std::string GetLevelStringTemplate() const override { return "{0}"; }
};

} // namespace Marivel::GUI
