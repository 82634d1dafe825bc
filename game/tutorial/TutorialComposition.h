#pragma once

#include "battle/services/IBattleTutorials.h"

#include <memory>

namespace Marivel::Game {

// Wires the tutorials into the game: the templates of the event tutorial's window and of the
// marker appearance dialog, and the battle's tutorials port (the registered step tutorial manager,
// and the event tutorial's window opened through the dialog manager).
class TutorialComposition {
public:
  TutorialComposition() = delete;

  static void RegisterTemplates();
  static std::shared_ptr<IBattleTutorials> BattleTutorials();
};

} // namespace Marivel::Game
