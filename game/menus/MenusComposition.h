#pragma once

namespace Marivel::Game {

// The menus of a new player's first minutes: the character creation and main menu scenes, the top
// bar's and the dialogs' templates, and the online game as the menus reach it.
class MenusComposition {
public:
  MenusComposition() = delete;
  static void Register();
};

} // namespace Marivel::Game
