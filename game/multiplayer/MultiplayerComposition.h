#pragma once

namespace Marivel::Game {

// The room screens of online play: the room selection and lobby scenes, their dialogs and tiles,
// and the menus' way into them.
class MultiplayerComposition {
public:
  MultiplayerComposition() = delete;

  static void Register();
  static void RegisterTemplates();
  static void RegisterScenes();
  // The room screens' rewards, leaderboard and friends buttons.
  static void RegisterDialogOpeners();
};

} // namespace Marivel::Game
