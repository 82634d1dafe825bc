/*
 * Lists the bot levels as consecutive numbers from 0 to 9, with their names registered for text
 * conversion.
 */
#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel {

// How well a bot dances.
enum class BotDifficultyLevel {
  Player = 0,
  Easy1 = 1,
  Easy2 = 2,
  Medium1 = 3,
  Medium2 = 4,
  Medium3 = 5,
  Medium4 = 6,
  Medium5 = 7,
  Hard3 = 8,
  SuperHard = 9
};

} // namespace Marivel

// A level added to the enum must be added here too.
COMMON_ENUM_NAMES(Marivel::BotDifficultyLevel, Player, Easy1, Easy2, Medium1, Medium2, Medium3, Medium4, Medium5, Hard3,
                  SuperHard)
