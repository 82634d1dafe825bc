#pragma once

namespace Marivel::Game {

// Registers the character menu: its scene "CharacterMenu" (build index 13) and the dialogs it
// opens (training result, qualification up, staff selection). Calling again re-registers.
class CharacterMenuComposition {
public:
  CharacterMenuComposition() = delete;

  static void Register();
  static void RegisterDialogTemplates();
};

} // namespace Marivel::Game
