#pragma once

#include "foundation/tables/GameMode.h"

#include <functional>

namespace Marivel {

// What a quest's validity reads of the rest of the game. By default: the local account's level,
// the user settings (tutorials on, modes unlocked there) and the tutorial steps completed,
// committed or pending (the start-up's tutorial query, then the account's committed list), with
// the mode-unlock levels of the table database.
struct QuestConditions {
  std::function<int()> PlayerLevel;
  std::function<bool(GameMode)> IsModeUnlocked;
  std::function<bool()> TutorialsEnabled;
  std::function<bool(int)> IsTutorialCompleted;

  static QuestConditions& Current();
  static QuestConditions Defaults();
};

} // namespace Marivel
