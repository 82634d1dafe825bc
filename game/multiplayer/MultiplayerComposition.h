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
};

} // namespace Marivel::Game
