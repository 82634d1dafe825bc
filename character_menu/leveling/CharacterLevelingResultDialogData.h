#pragma once

#include "progression/attributes/DanceAttributes.h"

#include <memory>

namespace Marivel {

class Character;

// What one training of a dancer's level did: the dancer holds its new level and experience.
struct CharacterLevelingResultDialogData {
  std::shared_ptr<Marivel::Character> Character;
  int OldLevel = 0;
  int ExperienceGained = 0;
  Social::DanceAttributes OldDanceAttributes;
};

} // namespace Marivel
