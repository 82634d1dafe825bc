#pragma once

namespace Marivel::Game {

// The road to a battle: the chapters menu (story) and the Diror Udezez menu as scenes, each with
// the team selection window of the character menu filled into it, and the dialogs they open.
// Call once before loading the first scene; calling again re-registers.
class RoadComposition {
public:
  RoadComposition() = delete;

  static void Register();
  static void RegisterTemplates();
  static void RegisterScenes();
};

} // namespace Marivel::Game
