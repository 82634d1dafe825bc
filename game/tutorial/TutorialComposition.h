#pragma once

#include "battle/services/IBattleTutorials.h"

#include <memory>

namespace Marivel::Game {

// Wires the tutorials into the game: the event tutorial's window template, and the battle's
// tutorials port (the registered step tutorial manager, and the event tutorial's window opened
// through the dialog manager).
class TutorialComposition {
public:
  TutorialComposition() = delete;

  static void RegisterTemplates();
  static std::shared_ptr<IBattleTutorials> BattleTutorials();
};

} // namespace Marivel::Game
